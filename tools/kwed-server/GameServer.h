#pragma once
// A game server that speaks the client's protocol: players, names, friends, mail, matches with their
// two halves and recorded runs, boxes, rank lists and the server clock, in memory and, when asked, in
// a database (ServerStore): the rules work on the model in memory, and each request's changed rows
// are committed before its reply is given. The kwed-server tool serves it over HTTP for people; tests run it in process
// on a loopback port, honest or with hostile replies.
//
// Rules it decides: requests name only the opponent, so (requester, opponent) maps to the newest
// match of the pair; a challenge brings first a decided match whose box the requester has not
// opened, then the open match of the pair, else a new one with the requester as side 0; a turn is
// accepted only from the side that plays in the current state; totals decide the result and side 0
// wins a tie; each side's box is opened once, with 100 gold and a diamond for a win and 30 gold for
// a loss, and a repeated open of a box already opened answers with that box again (an answer lost
// on the way is not a reward lost). A turn not played by its deadline is decided as a forfeit of
// the side whose turn it was, when a request of either side next comes (ServerLimits has this and
// the other bounds: lists, uploads, scores). A request of the wrong size, from an unknown player,
// out of turn, for a box of a pair with no decided match, over a bound or with a score no run
// reaches gets notice 14. Over HTTP, a request whose head names a player with a key must carry
// that key (PlayerKeys): else it is refused with HTTP 403 and the notice, and changes nothing; the
// login gives a player without a key their key. A new player is named with at most four
// characters that no other player has, so the name box finds them.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/logic/OnlineRecords.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/ServerAddress.h"
#include "tools/kwed-server/GameServerModel.h"
#include "tools/kwed-server/HostileMode.h"
#include "tools/kwed-server/ServerLimits.h"
#include "tools/kwed-server/ServerStore.h"

class GameServer {
public:
    // Length of a turn in server seconds until set (the deadline of a match reply is now + this).
    static constexpr int32_t kTurnSeconds = server_limits::kDefaultTurnSeconds;
    static constexpr int32_t kWinGold = 100;
    static constexpr int32_t kWinDiamonds = 1;
    static constexpr int32_t kLossGold = 30;
    static constexpr size_t kRankRows = 50;
    static constexpr size_t kReceivedKept = 1000;
    // Each player's newest messages kept: a mail-box reply stays far below the client's 1 MiB.
    static constexpr size_t kMailsKept = 100;

    using Player = GameServerModel::Player;
    using RecordedRun = GameServerModel::RecordedRun;
    using Match = GameServerModel::Match;
    using Log = std::function<void(const std::string& line)>;

    explicit GameServer(std::function<int64_t()> clock = {});

    // One HTTP exchange: 404 for another path, 405 for another method, 403 and the notice for a
    // key that is not the player's (headers: names in lower case), else the reply record, in the
    // hostile mode set; a login reply that gave a key carries it in the net::kPlayerKeyHeader
    // field. Safe to call from several threads at once.
    GameServerAnswer handleHttp(const std::string& method, const std::string& path, const std::vector<uint8_t>& body,
                                const HttpHeaders& headers = {});
    // One request body in, one reply body out, the key unchecked (tests in process); a key made
    // for a login here is not handed out.
    std::vector<uint8_t> handle(const std::vector<uint8_t>& body);

    // The length of the turns started from now on, 1 to server_limits::kMaxTurnSeconds seconds.
    void setTurnSeconds(int32_t seconds);
    int32_t turnSeconds() const;

    // Every later reply is made hostile this way (HostileMode::None for honest replies).
    void setHostile(HostileMode mode);
    HostileMode hostile() const;
    // One line for each request: its type, the player id, the reply type and size (never a name or
    // a text). No log until set. The log runs under the server's lock: it must not call back.
    void setLog(Log log);

    // Keeps the state in the database at path (ServerStore::open: created when missing, an old state
    // file imported): loads it now and commits the rows each later request changes before its reply.
    // A request whose commit fails changes nothing (the model is loaded again from the database)
    // and is answered with the notice, HTTP 500. False, with the reason, when the database cannot be
    // used; the server then keeps its state in memory only, as it was.
    [[nodiscard]] bool useDatabase(const std::string& path, std::string& error);
    // The same, under its earlier name.
    [[nodiscard]] bool useStateFile(const std::string& path, std::string& error) { return useDatabase(path, error); }
    // Whether the last commit failed.
    bool stateWriteFailed() const;

    // ---- test hooks ----
    // The next request of this type is answered with these bytes and this status, whatever it asks.
    void scriptReply(int32_t requestType, std::vector<uint8_t> body, int status = 200);
    // The latest request bodies (at most kReceivedKept), oldest first.
    std::vector<std::vector<uint8_t>> received() const;
    // The new player's id; 0 when no id is left.
    int32_t addPlayer(const std::string& name, int32_t level = 1, int32_t role = 0);
    bool hasPlayer(int32_t id) const;
    Player player(int32_t id) const;
    std::vector<Match> matches() const;
    int64_t now() const { return clock_(); }

private:
    std::vector<uint8_t> handleLocked(const std::vector<uint8_t>& body);
    void remember(const std::vector<uint8_t>& body);
    std::vector<uint8_t> dispatch(const OnlineRequest& request);
    std::vector<uint8_t> notice() const;
    Player* find(int32_t id);
    Match* newestMatch(int32_t a, int32_t b);
    // The newest decided match of the pair whose box the requester has not opened; null for none.
    Match* closedBoxMatch(int32_t requester, int32_t opponent);
    // The match a challenge brings; null when a new one is needed and the opponent's list has no room.
    Match* openOrNewMatch(int32_t requester, int32_t opponent);
    // Decides the open matches of the player whose turn's deadline has passed.
    void expireTurns(int32_t player);
    // Makes room in both lists for a new match of the pair; false, with nothing dropped, when the
    // opponent's list is full of matches still to be played or paid.
    bool makeRoom(int32_t requester, int32_t opponent);
    // The newest decided match of the pair whose box the requester has opened; null for none.
    Match* openedBoxMatch(int32_t requester, int32_t opponent);
    stuOnlineMatchInfo_tag matchView(const Match& match, int32_t requester) const;
    std::vector<uint8_t> matchReply(int32_t type, const Match& match, int32_t requester) const;
    std::vector<stuOnlinePersonInfo_tag> friendList(const Player& player) const;
    std::vector<uint8_t> login(const OnlineRequest& request);
    // Whether the request's sender may act as the player its head names.
    bool keyAccepted(const std::vector<uint8_t>& body, const HttpHeaders& headers) const;
    // A name of at most four characters that no player has.
    std::string freshName(int32_t id) const;
    std::vector<uint8_t> uploadRun(Player& me, const OnlineRequest& request);
    std::vector<uint8_t> uploadScore(Player& me, const OnlineRequest& request);
    std::vector<uint8_t> downloadRun(Player& me, const OnlineRequest& request);
    std::vector<uint8_t> openBox(Player& me, const OnlineRequest& request);
    std::vector<uint8_t> rankLists(const Player& me) const;
    void decide(Match& match);
    // What the request being handled changed, for the commit after it.
    void touch(const Player& player) { changes_.players.insert(player.id); }
    void touch(const Match& match) {
        changes_.matches.insert(model_.matchRow(static_cast<size_t>(&match - model_.matches.data())));
    }
    // Commits the changes; false when the commit failed and the model was put back.
    bool commitChanges();
    int32_t clock32() const;

    struct Scripted {
        std::vector<uint8_t> body;
        int status = 200;
    };

    std::function<int64_t()> clock_;
    mutable std::mutex mutex_;

    GameServerModel model_;
    HostileMode hostile_ = HostileMode::None;
    Log log_;
    std::unique_ptr<ServerStore> store_;
    StoreChanges changes_;
    bool stateWriteFailed_ = false;
    bool lastCommitFailed_ = false;
    int32_t turnSeconds_ = kTurnSeconds;
    std::string issuedKey_;  // the key the request being handled gave, for its answer's header
    std::map<int32_t, std::deque<Scripted>> scripted_;
    std::deque<std::vector<uint8_t>> received_;  // the latest kReceivedKept
};
