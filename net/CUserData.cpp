/*
 * Sends request records to the game server and turns the replies into stored fields and done
 * flags. Post2Server clears the flags and gives the transport a completion that remembers the
 * request type; testHttp then decodes the reply, store() copies its contents and raiseFlag()
 * raises the flag. Storing comes first, so a screen that takes a flag finds the data in place.
 * Uploads take a longer way: their flags wait until a message box is closed.
 */
#include "net/CUserData.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "net/OnlineProfile.h"
#include "net/OnlineTransport.h"
#include "net/OnlineUi.h"
#include "net/PlayerKeyFile.h"
#include "net/logic/OnlineReply.h"

namespace {

// The server refuses a request that is not the player's with this status and the notice reply.
constexpr long kHttpRefused = 403;

// Message box codes shown by the client.
constexpr int kMsgNetError = 0;
constexpr int kMsgNotice = 1;
constexpr int kMsgNotice2 = 3;
constexpr int kMsgRunUploaded = 4;
constexpr int kMsgScoreUploaded = 5;

// Replaces list and count together, which keeps the count equal to the list's size.
template <class T>
void replaceList(std::vector<T>& list, int32_t& count, const std::vector<T>& from) {
    list = from;
    count = static_cast<int32_t>(list.size());
}

}  // namespace

// self_ shares a pointer to the client, not the client itself, so it does not prolong the client's
// life and expires with it.
CUserData::CUserData()
    : clock_([] { return static_cast<int64_t>(std::time(nullptr)); }), self_(std::make_shared<CUserData*>(this)) {
    Initial();
}

CUserData::~CUserData() = default;

// Clears only the flags: replyTo_ and the pending upload messages keep their state.
void CUserData::InitActBool() {
    loginDone = mailBoxDone = matchListDone = rankListsDone = 0;
    quickMatchDone = matchPlayerDone = scoreDialogClosed = runDialogClosed = 0;
    downloadRunDone = openBoxDone = addFriendDone = sendMailDone = 0;
    searchNameDone = deleteFriendDone = loginRewardDone = startMatchDone = 0;
}

void CUserData::Initial() {
    lastRequestType = 0;
    InitActBool();
}

void CUserData::setServerAddress(const std::string& host, int port) {
    address_.host = host;
    address_.port = port;
    addressSet_ = true;
}

// Looked up for each request, so an address set later applies from the next one sent.
net::ServerAddress CUserData::serverAddress() const {
    return addressSet_ ? address_ : net::serverAddressFromEnvironment();
}

std::string CUserData::scriptUrl() const { return net::serverUrl(serverAddress()); }

void CUserData::setClock(std::function<int64_t()> clock) {
    // An empty function is ignored, since calling it for the time would throw.
    if (clock) clock_ = std::move(clock);
}

void CUserData::setKeyFile(const std::string& path) {
    keyPath_ = path;
    // Reset before loading, so a missing file does not leave the key of an earlier path in use.
    key_ = net::PlayerKeyRecord();
    switch (PlayerKeyFile::load(path, key_)) {
        case PlayerKeyFile::Loaded::Ok:
        case PlayerKeyFile::Loaded::Missing: break;
        case PlayerKeyFile::Loaded::Broken: eng::log("the player key file %s is not usable", path.c_str()); break;
    }
}

void CUserData::takeKey(int32_t playerId, const eng::HttpResponse& response) {
    std::string name = net::kPlayerKeyHeader;
    // HTTP header names ignore case, but the lookup needs one spelling, here lower case.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    auto field = response.headers.find(name);
    if (field == response.headers.end()) return;  // a server without keys, or the key we have
    // An unusable key leaves the one already held in place.
    if (!net::isPlayerKey(field->second) || playerId <= 0) {
        eng::log("the player key of the login reply is not usable");
        return;
    }
    // The key is taken in memory first, so it serves for this session even when the file cannot be
    // written.
    key_.playerId = playerId;
    key_.key = field->second;
    if (!keyPath_.empty() && !PlayerKeyFile::store(keyPath_, key_)) eng::log("the player key was not saved");
}

void CUserData::send(const OnlineRequest& request) {
    std::vector<uint8_t> bytes = net::encodeRequest(request);
    // Nothing has been cleared or counted yet, so a request that cannot be encoded leaves the
    // client's state as it was.
    if (bytes.empty()) {
        eng::log("not a request type: %d", request.type);
        return;
    }
    Post2Server(bytes.data(), static_cast<int>(bytes.size()));
}

void CUserData::Post2Server(const void* record, int size) {
    // With at least a full head present, the results of the two reads below can be ignored.
    if (!record || size < static_cast<int>(net::kReqHeadSize)) {
        eng::log("request of %d bytes not sent", size);
        return;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(record);
    net::WireReader reader(bytes, static_cast<size_t>(size));
    int32_t type = 0, playerId = 0;
    (void)reader.getI32(type);
    (void)reader.getI32(playerId);
    // The rename raises no flag; clearing the flags for it could drop the flag of a reply that has
    // arrived for the request in flight beside it.
    if (type != REQ_SET_NAME) InitActBool();
    // Only a record of the latest request; completions go by the type captured below, because
    // another request may have been sent since.
    lastRequestType = type;
    // Only the encoded bytes are at hand, so the record is decoded again to learn who was
    // challenged. A record that does not decode gives 0.
    if (type == REQ_MATCH_PLAYER) {
        OnlineRequest sent;
        challengedId_ =
            net::decodeRequest(bytes, static_cast<size_t>(size), sent) == net::RequestStatus::Ok ? sent.targetId : 0;
    }

    // Counted before post(): a transport that completes inside the call must find the counts
    // raised. Counted afterwards, they would stay one too high and the waiting layer would not be
    // hidden.
    ++inFlight_;
    if (type != REQ_SET_NAME) ++inFlightWaiting_;
    std::weak_ptr<CUserData*> weak = self_;
    OnlineTransport& transport = transport_ ? *transport_ : net::engineHttpTransport();
    OnlineTransport::Headers headers;
    // The key goes out only with a request made in its owner's id. The test against 0 keeps a
    // request with id 0 from matching the empty key record.
    if (key_.playerId != 0 && playerId == key_.playerId) headers.emplace_back(net::kPlayerKeyHeader, key_.key);
    transport.post(scriptUrl(), std::vector<uint8_t>(bytes, bytes + size), std::move(headers), type,
                   [weak, type](const eng::HttpResponse& response) {
                       if (auto self = weak.lock()) (*self)->testHttp(type, &response);
                   });
}

void CUserData::failed(const char* why, const eng::HttpResponse* response) {
    showMessage(kMsgNetError);
    if (response) {
        eng::log("response failed");
        eng::log("error buffer: %s", response->error.c_str());
    } else {
        eng::log("%s", why);
    }
}

// Counting down and hiding the waiting layer come before any check, so the failure exits below
// release the layer as well.
void CUserData::testHttp(int32_t requestType, const eng::HttpResponse* response) {
    if (inFlight_ > 0) --inFlight_;
    if (requestType != REQ_SET_NAME && inFlightWaiting_ > 0) --inFlightWaiting_;
    // Any completion, even the rename's, withdraws the recorded run; only a complete run reply
    // makes it ready again in store().
    oppRunReady = 0;
    // The waiting layer stays while another request that showed it is still out.
    if (ui_ && inFlightWaiting_ == 0) ui_->hideWait();

    if (!response) {
        failed("no response", nullptr);
        return;
    }
    OnlineReply reply;
    // Decoded before the HTTP result is judged, because a refusal is recognised by its status and
    // its notice reply together.
    net::ReplyStatus status = net::decodeReply(response->body.data(), response->body.size(), reply);
    // A refusal of the sender comes with the notice reply, and is shown as one.
    const bool refused = response->status == kHttpRefused && status == net::ReplyStatus::Ok && reply.type == RPL_NOTICE;
    if (!response->succeeded && !refused) {
        failed("response failed", response);
        return;
    }
    // A refusal continues like an ordinary reply: store() shows the notice and raiseFlag() still
    // raises the request's flag. After a refused login, loginDone is up and replyTo() gives
    // RPL_NOTICE.
    if (refused) eng::log("request %d refused by the server", requestType);
    // This exit and the failures above store nothing and raise no flag; the player sees only the
    // error box.
    if (status != net::ReplyStatus::Ok) {
        showMessage(kMsgNetError);
        eng::log("reply of %zu bytes to request %d not usable (type %d)", response->body.size(), requestType,
                 reply.type);
        return;
    }
    // The key first: the id it belongs to is saved next.
    if (reply.type == RPL_LOGIN) takeKey(reply.playerId, *response);
    store(reply);
    raiseFlag(requestType, reply);
}

void CUserData::store(const OnlineReply& reply) {
    if (net::replyCarriesServerTime(reply.type)) {
        serverTime = reply.serverTime;
        // The local reference moves only with the server clock, so countdowns stay true across
        // replies that carry no time.
        localTimeAtReply = clock_();
    }
    // What is stored depends on the reply's type, while the flag depends on the request's. A
    // notice that answers a mail request shows its box here and still raises sendMailDone.
    switch (reply.type) {
        case RPL_NAME: std::copy(std::begin(reply.name), std::end(reply.name), std::begin(myName)); break;
        case RPL_RUN_SAVED:
        case RPL_QUICK_MATCH:
        case RPL_SCORE_SAVED:
        case RPL_MATCH_PLAYER:
        case RPL_MATCH_STARTED: curMatch = reply.match; break;
        case RPL_RUN:
            // A cut run replaces the previous one too, so oppRunReady must be checked before these
            // fields are replayed.
            oppRunHead = reply.runHead;
            oppMapInfos = reply.mapInfos;
            oppStateNodes = reply.stateNodes;
            // Only a whole run is replayed: a cut one would replay part of a track as if it were all.
            oppRunReady = reply.complete ? 1 : 0;
            break;
        case RPL_FRIEND_ADDED:
        case RPL_FRIEND_DELETED: replaceList(friends, friendCount, reply.persons); break;
        case RPL_SERVER_TIME:
            // The daily login state is read, advanced by the server's clock and written back;
            // without a profile the reply changes only the time fields, if it carries them.
            if (profile_) {
                net::DailyLoginState state = profile_->dailyLoginState();
                net::applyDailyLogin(state, reply.serverClock);
                if (!profile_->storeDailyLoginState(state)) eng::log("daily reward not saved");
            }
            break;
        case RPL_LOGIN:
            // Without a profile the id is not saved, but the name and friends are still taken.
            if (profile_ && !profile_->storeOnlinePlayerId(reply.playerId)) eng::log("player id not saved");
            std::copy(std::begin(reply.name), std::end(reply.name), std::begin(myName));
            replaceList(friends, friendCount, reply.persons);
            break;
        case RPL_MATCH_LIST: replaceList(matches, matchCount, reply.matches); break;
        case RPL_MAIL_BOX: replaceList(mails, mailCount, reply.mails); break;
        case RPL_NOTICE: showMessage(kMsgNotice); break;
        case RPL_BOX_OPENED:
            curMatch = reply.match;
            boxReward = reply.boxReward;
            break;
        case RPL_RANK_LISTS:
            replaceList(topRanks, topRankCount, reply.topRanks);
            replaceList(totalRanks, totalRankCount, reply.totalRanks);
            replaceList(friendRanks, friendRankCount, reply.friendRanks);
            break;
        case RPL_PERSON: foundPerson = reply.person; break;
        case RPL_NOTICE2: showMessage(kMsgNotice2); break;
        default: break;  // RPL_MAIL_SENT carries nothing
    }
}

void CUserData::raiseFlag(int32_t requestType, const OnlineReply& reply) {
    // Notes the reply type beside the flag, so a screen can tell through replyTo() whether the
    // answer was the expected one or, say, a notice.
    auto up = [&](DoneFlag flag) {
        flagField(flag) = 1;
        replyTo_[static_cast<size_t>(flag)] = reply.type;
    };
    switch (requestType) {
        case REQ_LOGIN: up(DoneFlag::Login); break;
        // No flag yet: messageBoxClosed() raises runDialogClosed once the player has dismissed the
        // message.
        case REQ_UPLOAD_RUN: showUploadMessage(kMsgRunUploaded); break;
        case REQ_DOWNLOAD_RUN:
            // A cut run or any other reply raises nothing here.
            if (reply.type == RPL_RUN && reply.complete) up(DoneFlag::DownloadRun);
            break;
        case REQ_ADD_FRIEND: up(DoneFlag::AddFriend); break;
        case REQ_DELETE_FRIEND: up(DoneFlag::DeleteFriend); break;
        case REQ_QUICK_MATCH:
            // Any other reply also takes the flag down, so quickMatchDone stands only for a match
            // found.
            if (reply.type == RPL_QUICK_MATCH) up(DoneFlag::QuickMatch);
            else
                quickMatchDone = 0;
            break;
        case REQ_SEND_MAIL: up(DoneFlag::SendMail); break;
        case REQ_LOGIN_REWARD: up(DoneFlag::LoginReward); break;
        case REQ_MATCH_LIST: up(DoneFlag::MatchList); break;
        case REQ_UPLOAD_SCORE: showUploadMessage(kMsgScoreUploaded); break;
        case REQ_MAIL_BOX: up(DoneFlag::MailBox); break;
        case REQ_OPEN_BOX: up(DoneFlag::OpenBox); break;
        case REQ_RANK_LISTS: up(DoneFlag::RankLists); break;
        case REQ_MATCH_PLAYER: up(DoneFlag::MatchPlayer); break;
        case REQ_SEARCH_NAME: up(DoneFlag::SearchName); break;
        case REQ_START_MATCH: up(DoneFlag::StartMatch); break;
        default: break;  // the rename raises nothing
    }
}

uint8_t& CUserData::flagField(DoneFlag flag) {
    // In the order of DoneFlag.
    static constexpr uint8_t CUserData::*kFields[] = {
        &CUserData::loginDone,         &CUserData::mailBoxDone,      &CUserData::matchListDone,
        &CUserData::rankListsDone,     &CUserData::quickMatchDone,   &CUserData::matchPlayerDone,
        &CUserData::scoreDialogClosed, &CUserData::runDialogClosed,  &CUserData::downloadRunDone,
        &CUserData::openBoxDone,       &CUserData::addFriendDone,    &CUserData::sendMailDone,
        &CUserData::searchNameDone,    &CUserData::deleteFriendDone, &CUserData::loginRewardDone,
        &CUserData::startMatchDone,
    };
    // Checks the number of entries, not their order: a flag moved in the enum must be moved in the
    // table too.
    static_assert(std::size(kFields) == static_cast<size_t>(DoneFlag::Count_), "one field per flag");
    // The remainder keeps the index inside the table; Count_ (16) would give entry 0, the login
    // flag.
    return this->*kFields[static_cast<size_t>(flag) % std::size(kFields)];
}

// Leaves replyTo_ alone, so replyTo() still answers after the flag has been taken.
bool CUserData::take(DoneFlag flag) {
    uint8_t& field = flagField(flag);
    if (!field) return false;
    field = 0;
    return true;
}

void CUserData::raise(DoneFlag flag) {
    flagField(flag) = 1;
    // Zero also wipes the type left by an earlier reply, which would otherwise seem to belong to
    // this flag.
    replyTo_[static_cast<size_t>(flag) % std::size(replyTo_)] = 0;
}

int32_t CUserData::replyTo(DoneFlag flag) const { return replyTo_[static_cast<size_t>(flag) % std::size(replyTo_)]; }

void CUserData::showNotice() { showMessage(kMsgNotice); }

void CUserData::showMessage(int code) {
    if (ui_) (void)ui_->showMessage(code);
}

// The upload flags let the run go on, so each way through here must lead to one: at once without a
// UI, on closing the message when it is shown, or on closing the box that kept it from showing.
void CUserData::showUploadMessage(int code) {
    if (!ui_) {
        // Nothing to touch away: the run goes on at once.
        messageBoxClosed(code);
        return;
    }
    if (ui_->showMessage(code)) return;
    // Another box is open; its closing moves the run on.
    if (code == kMsgRunUploaded) runClosedPending_ = true;
    else
        scoreClosedPending_ = true;
}

// If the run message was refused because notice box 1 was open, closing that box arrives with code
// 1 and the pending mark raises runDialogClosed. Both marks are cleared by any closing, so they
// count once.
void CUserData::messageBoxClosed(int code) {
    if (code == kMsgRunUploaded || runClosedPending_) runDialogClosed = 1;
    if (code == kMsgScoreUploaded || scoreClosedPending_) scoreDialogClosed = 1;
    runClosedPending_ = scoreClosedPending_ = false;
}

int32_t CUserData::secondsLeft(int32_t deadline, int64_t now) const {
    // The time since the reply is measured on the local clock alone, so the two clocks need not
    // agree. With deadline 1000, server time 900, reply at local 5000 and now 5030, this gives
    // 1000 - 900 + 5000 - 5030 = 70. Past the deadline the result is negative.
    int64_t left = static_cast<int64_t>(deadline) - serverTime + localTimeAtReply - now;
    if (left > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (left < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(left);
}
