/*
 * Answers the game's online requests (login, friends, mail, duels, rank lists) from a model in
 * memory that can be backed by a database. handleHttp checks path and method, then takes a
 * scripted reply, refuses a wrong key, or passes the body to handleLocked, which decodes it,
 * dispatches it and commits the changes. Handlers mark what they alter with touch, and a failed
 * commit replaces the reply with a notice. A duel runs through four turns: side 0's run, side 1's
 * replay, side 1's run, side 0's replay, after which decide names the winner. One mutex guards it
 * all: public methods lock it, private ones expect it held.
 */
#include "tools/kwed-server/GameServer.h"

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <limits>
#include <set>
#include <utility>

#include "net/logic/PlayerKey.h"
#include "tools/kwed-server/PlayerKeys.h"

namespace {

// Leaves side untouched when the player is on neither side, so callers must check the result
// before they use it.
bool sideOf(const GameServer::Match& m, int32_t player, int& side) {
    if (m.side[0] == player) {
        side = 0;
        return true;
    }
    if (m.side[1] == player) {
        side = 1;
        return true;
    }
    return false;
}

// Either order matches, because side 0 is whoever asked for the match and that can be either
// player of the pair.
bool pairOf(const GameServer::Match& m, int32_t a, int32_t b) {
    return (m.side[0] == a && m.side[1] == b) || (m.side[0] == b && m.side[1] == a);
}

}  // namespace

GameServer::GameServer(std::function<int64_t()> clock)
    : clock_(clock ? std::move(clock) : [] { return static_cast<int64_t>(std::time(nullptr)); }) {}

// The clock held to the range 0 to 2147483647 that match deadlines and reply times use: -5 gives
// 0, and 3000000000 gives 2147483647 instead of wrapping to a negative time.
int32_t GameServer::clock32() const {
    int64_t t = clock_();
    if (t < 0) return 0;
    return t > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(t);
}

namespace {

// The head fields a log line names; -1 where the body is too short to hold them.
struct HeadForLog {
    int32_t type = -1;
    int32_t playerId = -1;
};

// Reads the type first and the player id second, so a body of 6 bytes gives a type but leaves
// playerId at -1. Besides the log, handleHttp picks the scripted reply by this type and
// keyAccepted finds the player by this id, both before the body is decoded.
HeadForLog headOf(const std::vector<uint8_t>& body) {
    HeadForLog head;
    net::WireReader r(body);
    int32_t v = 0;
    if (r.getI32(v)) head.type = v;
    if (r.getI32(v)) head.playerId = v;
    return head;
}

int32_t replyTypeOf(const std::vector<uint8_t>& body) {
    net::WireReader r(body);
    int32_t type = -1;
    return r.getI32(type) ? type : -1;
}

}  // namespace

GameServerAnswer GameServer::handleHttp(const std::string& method, const std::string& path,
                                        const std::vector<uint8_t>& body, const HttpHeaders& headers) {
    GameServerAnswer answer;
    if (path != net::kServerScriptPath || method != "POST") {
        // The path and method are the peer's text: the log line does not repeat them.
        answer.status = path != net::kServerScriptPath ? 404 : 405;
        std::lock_guard<std::mutex> lock(mutex_);
        // The log function runs with the mutex held, here and elsewhere. It must not call a public
        // method of this server, which would lock the same mutex again.
        if (log_)
            log_(std::string(answer.status == 404 ? "request for another path" : "request not a POST") + ": HTTP " +
                 std::to_string(answer.status));
        return answer;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    const char* how = nullptr;
    int32_t type = headOf(body).type;
    auto it = scripted_.find(type);
    // Scripted replies of a type are used up in order, one per request, ahead of the key check.
    // The request is remembered but not carried out, so the model stays as it is. Once the queue
    // is empty, requests of the type are handled normally.
    if (it != scripted_.end() && !it->second.empty()) {
        Scripted s = std::move(it->second.front());
        it->second.pop_front();
        remember(body);
        answer.status = s.status;
        answer.body = std::move(s.body);
        how = "scripted";
    } else if (!keyAccepted(body, headers)) {
        // handleLocked is not reached on this path, so the refused request has to be remembered
        // here to show up in received().
        remember(body);
        answer.status = 403;
        answer.body = notice();
        how = "key refused";
    } else {
        // The request is carried out and committed before the hostile mode gets at the answer, so
        // its effects stay even when the client receives a spoiled answer or none.
        answer = hostile::apply(hostile_, handleLocked(body));
        // Nothing of the request was kept: the notice, and a status that says the server failed.
        if (lastCommitFailed_) answer.status = 500;
        // The key goes out only when its hash was kept. After a failed commit the client would
        // otherwise hold a key that the restored model does not know.
        if (!lastCommitFailed_ && !issuedKey_.empty()) answer.headers[net::kPlayerKeyHeader] = issuedKey_;
        issuedKey_.clear();
        if (hostile_ != HostileMode::None) how = hostile::name(hostile_);
    }
    if (log_) {
        HeadForLog head = headOf(body);
        std::string line = "request " + std::to_string(head.type) + " from player " + std::to_string(head.playerId) +
                           " (" + std::to_string(body.size()) + " bytes): ";
        if (answer.delivery == HttpDelivery::Never) line += "no answer";
        else
            line += "reply " + std::to_string(replyTypeOf(answer.body)) + ", " + std::to_string(answer.body.size()) +
                    " bytes";
        if (answer.status != 200) line += ", HTTP " + std::to_string(answer.status);
        if (answer.delivery == HttpDelivery::HalfBody) line += ", cut after half";
        if (how) line += std::string(" [") + how + "]";
        log_(line);
    }
    return answer;
}

// Handles a body without the HTTP layer: there is no key check, scripted reply or hostile mode,
// but changes are committed just the same. A key issued here is not returned; the next request
// clears it.
std::vector<uint8_t> GameServer::handle(const std::vector<uint8_t>& body) {
    std::lock_guard<std::mutex> lock(mutex_);
    return handleLocked(body);
}

// Ids that are not positive, unknown players and players without a stored hash are let through,
// since login is where they get their first key. From then on the header must carry the key that
// belongs to the hash.
bool GameServer::keyAccepted(const std::vector<uint8_t>& body, const HttpHeaders& headers) const {
    const int32_t id = headOf(body).playerId;
    auto player = id > 0 ? model_.players.find(id) : model_.players.end();
    if (player == model_.players.end() || player->second.keyHash.empty()) return true;
    std::string name = net::kPlayerKeyHeader;
    // The lookup uses the header name in lower case, so the header map must hold its names in
    // lower case.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    auto key = headers.find(name);
    return key != headers.end() && player_keys::belongs(player->second.keyHash, key->second);
}

std::vector<uint8_t> GameServer::handleLocked(const std::vector<uint8_t>& body) {
    // Clears what an earlier request may have left: handle() does not use up the issued key, and
    // old change marks would be written along with this request's.
    issuedKey_.clear();
    remember(body);
    changes_.clear();
    OnlineRequest request;
    std::vector<uint8_t> reply =
        net::decodeRequest(body, request) == net::RequestStatus::Ok ? dispatch(request) : notice();
    // The reply is already encoded bytes here. That order matters, because a failed commit may
    // replace the whole model and with it every player and match a handler pointed to.
    lastCommitFailed_ = !commitChanges();
    return lastCommitFailed_ ? notice() : reply;
}

void GameServer::remember(const std::vector<uint8_t>& body) {
    // Only the last kReceivedKept bodies stay; the oldest goes first.
    received_.push_back(body);
    if (received_.size() > kReceivedKept) received_.pop_front();
}

void GameServer::setHostile(HostileMode mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    hostile_ = mode;
}

HostileMode GameServer::hostile() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hostile_;
}

void GameServer::setLog(Log log) {
    std::lock_guard<std::mutex> lock(mutex_);
    log_ = std::move(log);
}

// Opens and loads into local objects and swaps them in only when both worked, so a failure leaves
// the current model and store in use. On success the database's content replaces whatever the
// model held.
bool GameServer::useDatabase(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto store = std::make_unique<ServerStore>();
    GameServerModel loaded;
    bool imported = false;
    if (!store->open(path, error, &imported) || !store->load(loaded, error)) return false;
    if (imported && log_) log_("the old state file was imported into a database in its place");
    model_ = std::move(loaded);
    store_ = std::move(store);
    stateWriteFailed_ = false;
    return true;
}

bool GameServer::stateWriteFailed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stateWriteFailed_;
}

// Writes the marked changes; true also when there is no database or nothing changed. In those
// cases stateWriteFailed_ keeps its value, so after a failed write it stays true until a later
// write succeeds or a database is opened.
bool GameServer::commitChanges() {
    if (!store_ || changes_.empty()) return true;
    std::string error;
    const bool kept = store_->write(model_, changes_, error);
    changes_.clear();
    stateWriteFailed_ = !kept;
    if (kept) return true;
    if (log_) log_("request not kept: " + error);
    // The database holds the state as it was before the request: so does the model again.
    GameServerModel before;
    std::string loadError;
    if (store_->load(before, loadError)) model_ = std::move(before);
    else if (log_)
        log_("state not read back: " + loadError);
    return false;
}

// The one answer to every refusal. It carries no reason, so the client cannot tell an unknown
// player from a move out of turn.
std::vector<uint8_t> GameServer::notice() const {
    OnlineReply reply;
    reply.type = RPL_NOTICE;
    return net::encodeReply(reply);
}

GameServer::Player* GameServer::find(int32_t id) {
    auto it = model_.players.find(id);
    return it == model_.players.end() ? nullptr : &it->second;
}

// Matches are appended at the end, so walking backwards meets the newest first. The order of the
// vector has to be kept for this and for the two box searches below.
GameServer::Match* GameServer::newestMatch(int32_t a, int32_t b) {
    for (auto it = model_.matches.rbegin(); it != model_.matches.rend(); ++it)
        if (pairOf(*it, a, b)) return &*it;
    return nullptr;
}

// The newest decided match of the pair whose box the requester has not opened. Only the
// requester's own flag counts; the opponent may have opened theirs already.
GameServer::Match* GameServer::closedBoxMatch(int32_t requester, int32_t opponent) {
    for (auto it = model_.matches.rbegin(); it != model_.matches.rend(); ++it) {
        int side = 0;
        if (!pairOf(*it, requester, opponent) || !sideOf(*it, requester, side)) continue;
        if (it->result != MR_OPEN && !it->boxOpened[side]) return &*it;
    }
    return nullptr;
}

GameServer::Match* GameServer::openedBoxMatch(int32_t requester, int32_t opponent) {
    for (auto it = model_.matches.rbegin(); it != model_.matches.rend(); ++it) {
        int side = 0;
        if (!pairOf(*it, requester, opponent) || !sideOf(*it, requester, side)) continue;
        if (it->result != MR_OPEN && it->boxOpened[side]) return &*it;
    }
    return nullptr;
}

// Finds the match to show the requester, in this order: a decided one with a box to open, the open
// one, a new one. Null when no room can be made. The pointer leads into the matches vector and is
// good only until a match is added or dropped.
GameServer::Match* GameServer::openOrNewMatch(int32_t requester, int32_t opponent) {
    // dispatch has already settled the requester's overdue turns. The opponent's other matches are
    // settled here, before makeRoom looks at the opponent's list.
    expireTurns(opponent);
    // A box still to open comes first, even behind a newer match of the pair: the requester's
    // duel screen shows it, and only the duel screen opens it.
    if (Match* boxed = closedBoxMatch(requester, opponent)) return boxed;
    Match* m = newestMatch(requester, opponent);
    if (m && m->result == MR_OPEN) return m;
    // makeRoom may erase from the vector, so m must not be used after this call.
    if (!makeRoom(requester, opponent)) return nullptr;
    Match fresh;
    fresh.side[0] = requester;
    fresh.side[1] = opponent;
    fresh.deadline = server_limits::deadlineAfter(clock32(), turnSeconds_);
    // The row id names the match in the change set and the database. Its place in the vector
    // cannot, as it shifts when an older match is dropped.
    fresh.rowId = model_.nextMatchRow();
    model_.matches.push_back(fresh);
    // The stored copy is marked, once it is in the vector.
    touch(model_.matches.back());
    return &model_.matches.back();
}

// No timer ends a turn: an overdue match is forfeited when a request next looks at one of its
// players. The match is marked, so even a request that only reads, such as the match list, can
// cause a database write.
void GameServer::expireTurns(int32_t player) {
    const int32_t now = clock32();
    for (Match& m : model_.matches) {
        if ((m.side[0] != player && m.side[1] != player) || !server_limits::expired(m, now)) continue;
        server_limits::forfeit(m);
        touch(m);
    }
}

// Chooses the matches to drop for both players before it erases any, so when one list cannot give
// way it returns false with nothing lost. Both players may pick the same match, which the set then
// holds once.
bool GameServer::makeRoom(int32_t requester, int32_t opponent) {
    std::set<size_t> drop;
    for (int32_t who : {opponent, requester}) {
        if (server_limits::listSize(model_, who) < server_limits::kMatchesPerPlayer) continue;
        const std::ptrdiff_t at = server_limits::matchToDrop(model_, who, who == requester);
        if (at < 0) return false;
        drop.insert(static_cast<size_t>(at));
    }
    // Erases from the highest index down so that the remaining indexes stay right. With 2 and 5 to
    // drop, taking 2 first would move the other match to 4.
    for (auto it = drop.rbegin(); it != drop.rend(); ++it) {
        changes_.droppedMatches.insert(model_.matchRow(*it));
        // A match settled earlier in the same request may be marked for writing; the mark goes, so
        // the row is not both written and dropped. Both lines need the row id and so come before
        // the erase.
        changes_.matches.erase(model_.matchRow(*it));
        model_.matches.erase(model_.matches.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    return true;
}

void GameServer::setTurnSeconds(int32_t seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    // At least one second. A new length applies to deadlines set from now on; a running turn keeps
    // the one it has.
    turnSeconds_ = std::clamp<int32_t>(seconds, 1, server_limits::kMaxTurnSeconds);
}

int32_t GameServer::turnSeconds() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return turnSeconds_;
}

// Fills in the opponent as seen by the requester, but leaves scores and box flags in side order;
// mySide tells which are the requester's. A requester who is not side 1 is taken for side 0, so
// callers pass only players of the match. If the opponent is no longer in the model, those fields
// keep their defaults.
stuOnlineMatchInfo_tag GameServer::matchView(const Match& match, int32_t requester) const {
    stuOnlineMatchInfo_tag v;
    int side = match.side[1] == requester ? 1 : 0;
    v.mySide = static_cast<uint8_t>(side);
    auto opp = model_.players.find(match.side[1 - side]);
    if (opp != model_.players.end()) {
        v.oppId = opp->second.id;
        net::setFieldText(v.oppName, opp->second.name);
        v.oppLevel = opp->second.level;
        v.oppRole = opp->second.role;
        v.oppWeaponId = static_cast<int16_t>(opp->second.weaponId);
        v.oppHeadGearId = static_cast<int16_t>(opp->second.headGearId);
    }
    v.state = match.state;
    v.deadline = match.deadline;
    v.result = match.result;
    v.side0Score1 = match.side0Score1;
    v.side1Score1 = match.side1Score1;
    v.side1Score2 = match.side1Score2;
    v.side0Score2 = match.side0Score2;
    v.boxOpened[0] = match.boxOpened[0];
    v.boxOpened[1] = match.boxOpened[1];
    return v;
}

std::vector<uint8_t> GameServer::matchReply(int32_t type, const Match& match, int32_t requester) const {
    OnlineReply reply;
    reply.type = type;
    // Sent along with the match so that its deadline can be read against the server's clock.
    reply.serverTime = clock32();
    reply.match = matchView(match, requester);
    return net::encodeReply(reply);
}

std::vector<stuOnlinePersonInfo_tag> GameServer::friendList(const Player& player) const {
    std::vector<stuOnlinePersonInfo_tag> list;
    for (int32_t id : player.friends) {
        // The limit counts the entries listed, not the ids: ids without a player are skipped and
        // use up no place.
        if (list.size() == server_limits::kFriendsPerPlayer) break;
        auto it = model_.players.find(id);
        if (it == model_.players.end()) continue;
        stuOnlinePersonInfo_tag p;
        p.playerId = id;
        p.level = it->second.level;
        net::setFieldText(p.name, it->second.name);
        list.push_back(p);
    }
    return list;
}

// A name no player has at this moment. Id 12345 tries 2345, then 2346 and so on, going from 9999
// round to 0000. Renaming does not check for duplicates, so names are not unique afterwards.
std::string GameServer::freshName(int32_t id) const {
    std::set<std::string> taken;
    for (const auto& entry : model_.players) taken.insert(entry.second.name);
    // Four digits first, starting at the id's last four; when all are taken, four digits and
    // capital letters. Only a server of more players than those gives a longer name.
    constexpr int32_t kDigitNames = 10000;
    for (int32_t i = 0; i < kDigitNames; ++i) {
        int32_t n = static_cast<int32_t>((static_cast<int64_t>(id) + i) % kDigitNames);
        std::string name(4, '0');
        // Fills the digits from the right and keeps leading zeros: 7 becomes 0007.
        for (int at = 3; at >= 0; --at, n /= 10) name[static_cast<size_t>(at)] = static_cast<char>('0' + n % 10);
        if (!taken.count(name)) return name;
    }
    static const char kSigns[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int64_t kSignNames = 36 * 36 * 36 * 36;
    for (int64_t i = 0; i < kSignNames; ++i) {
        // The same search in base 36: id 12345 is 9*1296 + 18*36 + 33 and starts at 09IX.
        int64_t n = (id + i) % kSignNames;
        std::string name(4, '0');
        for (int at = 3; at >= 0; --at, n /= 36) name[static_cast<size_t>(at)] = kSigns[n % 36];
        if (!taken.count(name)) return name;
    }
    return "P" + std::to_string(id);
}

// Logs a known player in, or makes a new one when the id is 0 or unknown. A new player gets an id
// of the server's choosing, whatever id was sent, so the client has to take its id from the reply.
std::vector<uint8_t> GameServer::login(const OnlineRequest& request) {
    Player* me = request.playerId != 0 ? find(request.playerId) : nullptr;
    // A new player, and one made before keys, get their key with this reply.
    std::string key;
    std::vector<uint8_t> hash;
    // The key is made before anything changes, so a failure leaves no half-made player. For a
    // player who already has one, issue is not called, hash stays empty and the block that stores
    // it is skipped.
    if ((!me || me->keyHash.empty()) && !player_keys::issue(key, hash)) {
        if (log_) log_("login refused: no key could be made from the random source");
        return notice();
    }
    if (!me) {
        // Refuses at the limit because the increment below would overflow; the highest id given
        // out is 2147483646.
        if (model_.nextId == std::numeric_limits<int32_t>::max()) return notice();
        Player fresh;
        fresh.id = model_.nextId++;
        fresh.name = freshName(fresh.id);
        // me must point to the stored player, not to fresh, since the lines below go on changing
        // it.
        me = &model_.players.emplace(fresh.id, fresh).first->second;
        touch(*me);
    }
    if (!hash.empty()) {
        // The model keeps only the hash. The key itself waits in issuedKey_ for handleHttp to put
        // it in the reply's header.
        me->keyHash = std::move(hash);
        issuedKey_ = std::move(key);
        touch(*me);
    }
    // Compared before the values are overwritten, so a login that changes nothing marks nothing
    // and needs no write.
    if (me->level != request.level || me->role != request.role || me->weaponId != request.weaponId ||
        me->headGearId != request.headGearId)
        touch(*me);
    me->level = request.level;
    me->role = request.role;
    me->weaponId = request.weaponId;
    me->headGearId = request.headGearId;
    OnlineReply reply;
    reply.type = RPL_LOGIN;
    reply.playerId = me->id;
    net::setFieldText(reply.name, me->name);
    reply.persons = friendList(*me);
    return net::encodeReply(reply);
}

// Login and the login reward come first because they work without a known player. All other
// requests need one and get a notice otherwise.
std::vector<uint8_t> GameServer::dispatch(const OnlineRequest& request) {
    if (request.type == REQ_LOGIN) return login(request);
    if (request.type == REQ_LOGIN_REWARD) {
        OnlineReply reply;
        reply.type = RPL_SERVER_TIME;
        int64_t t = clock_();
        // This reply's clock is unsigned, so it is held to 0 to 4294967295, a wider range than
        // clock32 gives.
        reply.serverClock = t < 0 ? 0u : static_cast<uint32_t>(std::min<int64_t>(t, UINT32_MAX));
        return net::encodeReply(reply);
    }
    Player* me = find(request.playerId);
    if (!me) return notice();
    // Overdue turns are settled before any handler runs, so the handlers can rely on result alone
    // to tell whether a match still runs.
    expireTurns(me->id);

    OnlineReply reply;
    switch (request.type) {
        case REQ_SET_NAME:
            me->name = request.text;
            touch(*me);
            reply.type = RPL_NAME;
            net::setFieldText(reply.name, me->name);
            return net::encodeReply(reply);
        case REQ_UPLOAD_RUN: return uploadRun(*me, request);
        case REQ_UPLOAD_SCORE: return uploadScore(*me, request);
        case REQ_DOWNLOAD_RUN: return downloadRun(*me, request);
        case REQ_OPEN_BOX: return openBox(*me, request);
        case REQ_ADD_FRIEND:
        case REQ_DELETE_FRIEND: {
            auto& list = me->friends;
            auto at = std::find(list.begin(), list.end(), request.targetId);
            if (request.type == REQ_ADD_FRIEND) {
                // Only a new friend meets the limit; adding one already in the full list is
                // answered as usual.
                if (at == list.end() && list.size() >= server_limits::kFriendsPerPlayer) return notice();
                // The player's own id, an unknown id and a friend already listed add nothing. The
                // reply is still RPL_FRIEND_ADDED, with the list as it stands.
                if (at == list.end() && request.targetId != me->id && find(request.targetId)) {
                    list.push_back(request.targetId);
                    touch(*me);
                }
                reply.type = RPL_FRIEND_ADDED;
            } else {
                // Deleting someone who is not in the list changes nothing and gets the normal
                // reply, so a repeated delete does no harm.
                if (at != list.end()) {
                    list.erase(at);
                    touch(*me);
                }
                reply.type = RPL_FRIEND_DELETED;
            }
            reply.persons = friendList(*me);
            return net::encodeReply(reply);
        }
        case REQ_SEND_MAIL: {
            Player* to = find(request.targetId);
            if (!to) return notice();
            stuOnlineMail_tag mail;
            mail.fromId = me->id;
            // The mail carries the sender's name as it was when sent; a later change of name does
            // not reach it.
            net::setFieldText(mail.fromName, me->name);
            net::setFieldText(mail.text, request.text);
            to->mails.push_back(mail);
            touch(*to);
            // Drops from the front, where the oldest mails are, until kMailsKept remain.
            if (to->mails.size() > kMailsKept)
                to->mails.erase(to->mails.begin(), to->mails.end() - static_cast<std::ptrdiff_t>(kMailsKept));
            reply.type = RPL_MAIL_SENT;
            return net::encodeReply(reply);
        }
        case REQ_MAIL_BOX:
            reply.type = RPL_MAIL_BOX;
            reply.mails = me->mails;
            return net::encodeReply(reply);
        case REQ_MATCH_LIST:
            reply.type = RPL_MATCH_LIST;
            reply.serverTime = clock32();
            // The newest of the list, oldest first: a list kept from before the bound was set is cut.
            for (auto it = model_.matches.rbegin(); it != model_.matches.rend(); ++it) {
                // Collects from the newest back and then reverses. With a limit of 3, matches A,
                // B, C, D are collected as D, C, B and sent as B, C, D.
                if (reply.matches.size() == server_limits::kMatchesPerPlayer) break;
                int side = 0;
                if (sideOf(*it, me->id, side)) reply.matches.push_back(matchView(*it, me->id));
            }
            std::reverse(reply.matches.begin(), reply.matches.end());
            return net::encodeReply(reply);
        case REQ_MATCH_PLAYER: {
            if (request.targetId == me->id || !find(request.targetId)) return notice();
            Match* m = openOrNewMatch(me->id, request.targetId);
            return m ? matchReply(RPL_MATCH_PLAYER, *m, me->id) : notice();
        }
        case REQ_QUICK_MATCH: {
            // The first other player we can start a new match with (none between us yet, or the last
            // one decided and our box opened); else the first whose match with us still runs; else the
            // first other player, whose decided match waits for our box.
            int32_t fresh = 0, running = 0, other = 0;
            // Players come in order of id, so the first is the one with the lowest id. If player 1
            // asks, has an open match with 2 and none with 3, then 3 is picked when it has room,
            // else 2.
            for (const auto& [id, p] : model_.players) {
                if (id == me->id) continue;
                if (other == 0) other = id;
                Match* m = newestMatch(me->id, id);
                int side = 0;
                if (!m || (m->result != MR_OPEN && sideOf(*m, me->id, side) && m->boxOpened[side])) {
                    // One whose list has no room for us is passed over: a full list blocks nobody else.
                    if (!server_limits::roomForChallenge(model_, id)) continue;
                    fresh = id;
                    break;
                }
                if (running == 0 && m->result == MR_OPEN) running = id;
            }
            const int32_t pick = fresh != 0 ? fresh : running != 0 ? running : other;
            if (pick == 0) return notice();
            Match* m = openOrNewMatch(me->id, pick);
            return m ? matchReply(RPL_QUICK_MATCH, *m, me->id) : notice();
        }
        // Only confirms that it is the player's turn for a new run and changes nothing, so it can
        // be asked again. The match moves on when uploadRun brings the run.
        case REQ_START_MATCH: {
            Match* m = newestMatch(me->id, request.targetId);
            int side = 0;
            if (!m || !sideOf(*m, me->id, side) || m->result != MR_OPEN) return notice();
            bool myFreshTurn = (m->state == MS_SIDE0_NEW && side == 0) || (m->state == MS_SIDE1_NEW && side == 1);
            if (!myFreshTurn) return notice();
            reply.type = RPL_MATCH_STARTED;
            reply.match = matchView(*m, me->id);
            return net::encodeReply(reply);
        }
        case REQ_RANK_LISTS: return rankLists(*me);
        case REQ_SEARCH_NAME: {
            reply.type = RPL_PERSON;
            // Names are not unique: another player of the name comes before the searcher, whom the
            // client shows as nobody.
            const Player* hit = nullptr;
            if (!request.text.empty()) {
                for (const auto& [id, p] : model_.players) {
                    if (p.name != request.text) continue;
                    // The searcher is taken only as a stopgap and gives way to the next player of
                    // that name; the first other player ends the search. If 3 searches a name that
                    // 3 and 8 share, the answer is 8.
                    if (!hit || hit->id == me->id) hit = &p;
                    if (id != me->id) break;
                }
            }
            if (hit) {
                reply.person.playerId = hit->id;
                reply.person.level = hit->level;
                net::setFieldText(reply.person.name, hit->name);
            }
            return net::encodeReply(reply);
        }
        default: return notice();
    }
}

std::vector<uint8_t> GameServer::uploadRun(Player& me, const OnlineRequest& request) {
    // In the request the head's playerId names the opponent, which is how the match is found. The
    // stored copy gets the runner's id instead.
    Match* m = newestMatch(me.id, request.runHead.playerId);
    int side = 0;
    if (!m || !sideOf(*m, me.id, side) || m->result != MR_OPEN) return notice();
    RecordedRun run;
    run.present = true;
    run.head = request.runHead;
    run.head.playerId = me.id;  // the replay's head names the runner
    run.mapInfos = request.mapInfos;
    run.stateNodes = request.stateNodes;
    int32_t score = request.runHead.score;
    if (!server_limits::runScoreInRange(score, run.mapInfos)) return notice();
    {
        // The opponent downloads this run later: one the client could not take whole is refused now.
        OnlineReply download;
        download.type = RPL_RUN;
        download.runHead = run.head;
        download.mapInfos = run.mapInfos;
        download.stateNodes = run.stateNodes;
        if (!server_limits::fitsClient(net::encodeReply(download).size())) return notice();
    }
    // A run is taken only in the state that waits for this side's new run. Storing it moves the
    // match on, so the same upload sent twice is refused the second time and its score is not
    // added again.
    if (m->state == MS_SIDE0_NEW && side == 0) {
        m->side0Score1 = score;
        m->runs[0] = std::move(run);
        m->state = MS_SIDE1_REPLAY;
    } else if (m->state == MS_SIDE1_NEW && side == 1) {
        m->side1Score2 = score;
        m->runs[1] = std::move(run);
        m->state = MS_SIDE0_REPLAY;
    } else {
        return notice();
    }
    // Reached only when the run was accepted: the refusals above return before the player's scores
    // or the match change.
    me.bestScore = std::max(me.bestScore, score);
    me.totalScore += score;
    // The next turn gets its full time from now, whatever was left of this one.
    m->deadline = server_limits::deadlineAfter(clock32(), turnSeconds_);
    touch(me);
    touch(*m);
    return matchReply(RPL_RUN_SAVED, *m, me.id);
}

// Takes the score a player made on the opponent's run, which closes the replay turn. No run is
// stored with it.
std::vector<uint8_t> GameServer::uploadScore(Player& me, const OnlineRequest& request) {
    Match* m = newestMatch(me.id, request.targetId);
    int side = 0;
    if (!m || !sideOf(*m, me.id, side) || m->result != MR_OPEN) return notice();
    if (!server_limits::scoreInRange(request.score)) return notice();
    if (m->state == MS_SIDE1_REPLAY && side == 1) {
        m->side1Score1 = request.score;
        // Side 1 stays on turn and now plays its own new run, so it moves twice in a row.
        m->state = MS_SIDE1_NEW;
    } else if (m->state == MS_SIDE0_REPLAY && side == 0) {
        m->side0Score2 = request.score;
        // The state stays at MS_SIDE0_REPLAY after the last turn; only result shows that the match
        // is over. That is why the handlers test result before they look at state.
        decide(*m);
    } else {
        return notice();
    }
    me.bestScore = std::max(me.bestScore, request.score);
    me.totalScore += request.score;
    m->deadline = server_limits::deadlineAfter(clock32(), turnSeconds_);
    touch(me);
    touch(*m);
    return matchReply(RPL_SCORE_SAVED, *m, me.id);
}

// Adds both scores of each side in 64 bits, so two large scores cannot overflow. A tie goes to
// side 0: 300 + 200 against 250 + 250 gives MR_SIDE0_WON.
void GameServer::decide(Match& m) {
    int64_t side0 = static_cast<int64_t>(m.side0Score1) + m.side0Score2;
    int64_t side1 = static_cast<int64_t>(m.side1Score1) + m.side1Score2;
    m.result = side0 >= side1 ? MR_SIDE0_WON : MR_SIDE1_WON;
}

std::vector<uint8_t> GameServer::downloadRun(Player& me, const OnlineRequest& request) {
    Match* m = newestMatch(me.id, request.targetId);
    int side = 0;
    if (!m || !sideOf(*m, me.id, side) || m->result != MR_OPEN) return notice();
    const RecordedRun* run = nullptr;
    // Each side gets the other's run, and only while its own replay turn lasts. Nothing is
    // changed, so a download that broke off can be repeated until the score is uploaded.
    if (m->state == MS_SIDE1_REPLAY && side == 1) run = &m->runs[0];
    else if (m->state == MS_SIDE0_REPLAY && side == 0)
        run = &m->runs[1];
    if (!run || !run->present) return notice();
    OnlineReply reply;
    reply.type = RPL_RUN;
    reply.runHead = run->head;
    reply.mapInfos = run->mapInfos;
    reply.stateNodes = run->stateNodes;
    return net::encodeReply(reply);
}

std::vector<uint8_t> GameServer::openBox(Player& me, const OnlineRequest& request) {
    // The newest decided match of the pair whose box is still closed for us; with none left, the
    // newest one whose box we opened, again. Each box is opened once, and its reward depends only
    // on the match: an open repeated after a lost answer gets the same answer, and the client,
    // which keeps the matches it has paid, pays each once.
    Match* target = closedBoxMatch(me.id, request.targetId);
    if (target) {
        // Only the requester's flag is set, so the opponent can still open their own box.
        target->boxOpened[target->side[1] == me.id ? 1 : 0] = 1;
        touch(*target);
    } else {
        target = openedBoxMatch(me.id, request.targetId);
        if (!target) return notice();
    }
    const int side = target->side[1] == me.id ? 1 : 0;
    // True for side 0 when side 0 won, and for side 1 when it did not (false == false). This needs
    // a decided match, and both searches above return only those.
    const bool won = (target->result == MR_SIDE0_WON) == (side == 0);
    OnlineReply reply;
    reply.type = RPL_BOX_OPENED;
    reply.boxReward.gold = won ? kWinGold : kLossGold;
    reply.boxReward.diamonds = won ? kWinDiamonds : 0;
    reply.match = matchView(*target, me.id);
    return net::encodeReply(reply);
}

std::vector<uint8_t> GameServer::rankLists(const Player& me) const {
    // Takes the list by value, so sorting by best score leaves everyone in id order for the second
    // call. The sort is stable: players with equal scores keep the order they came in.
    auto rows = [this](std::vector<const Player*> who, bool byTotal) {
        std::stable_sort(who.begin(), who.end(), [byTotal](const Player* a, const Player* b) {
            return byTotal ? a->totalScore > b->totalScore : a->bestScore > b->bestScore;
        });
        std::vector<stuOnlineRankItem_tag> out;
        for (const Player* p : who) {
            if (out.size() == kRankRows) break;
            stuOnlineRankItem_tag item;
            item.playerId = p->id;
            // The rank is the row number, so equal scores still get different ranks: 500, 500, 300
            // are ranked 1, 2, 3.
            item.leftValue = static_cast<int32_t>(out.size() + 1);
            int64_t value = byTotal ? p->totalScore : p->bestScore;
            // Totals are compared in full and cut to the 32-bit field only for display.
            item.rightValue = static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
            net::setFieldText(item.name, p->name);
            out.push_back(item);
        }
        return out;
    };
    std::vector<const Player*> everyone;
    for (const auto& entry : model_.players) everyone.push_back(&entry.second);
    // The player stands first in the circle and so comes before friends with an equal score.
    std::vector<const Player*> circle{&me};
    for (int32_t id : me.friends) {
        auto it = model_.players.find(id);
        if (it != model_.players.end()) circle.push_back(&it->second);
    }
    OnlineReply reply;
    reply.type = RPL_RANK_LISTS;
    reply.topRanks = rows(everyone, false);
    reply.totalRanks = rows(everyone, true);
    reply.friendRanks = rows(circle, false);
    return net::encodeReply(reply);
}

// ---- test hooks ----

void GameServer::scriptReply(int32_t requestType, std::vector<uint8_t> body, int status) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only handleHttp takes these replies; handle() passes them by.
    scripted_[requestType].push_back(Scripted{std::move(body), status});
}

std::vector<std::vector<uint8_t>> GameServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {received_.begin(), received_.end()};
}

// Adds a player without a key; the first login under the returned id issues one. Returns 0 when
// the ids are used up or the player could not be written.
int32_t GameServer::addPlayer(const std::string& name, int32_t level, int32_t role) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (model_.nextId == std::numeric_limits<int32_t>::max()) return 0;
    Player p;
    p.id = model_.nextId++;
    p.name = net::cutUtf8(name, ONLINE_NAME_SIZE);
    p.level = level;
    p.role = role;
    model_.players[p.id] = p;
    // This call does not go through handleLocked, so it has to clear the old marks itself before
    // it marks and commits its own.
    changes_.clear();
    touch(p);
    return commitChanges() ? p.id : 0;
}

bool GameServer::hasPlayer(int32_t id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.players.count(id) != 0;
}

// Returns a copy, so later requests do not alter it. An unknown id gives a default Player;
// hasPlayer tells the two apart.
GameServer::Player GameServer::player(int32_t id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = model_.players.find(id);
    return it == model_.players.end() ? Player() : it->second;
}

std::vector<GameServer::Match> GameServer::matches() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A copy as well, with the oldest match first.
    return model_.matches;
}
