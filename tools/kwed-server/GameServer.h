#pragma once
// A game server that speaks the client's protocol from memory: players, names, friends, mail,
// matches with their two halves and recorded runs, boxes, rank lists and the server clock. The
// kwed-server tool serves it over HTTP for people; tests run it in process on a loopback port.
//
// Rules it decides: requests name only the opponent, so (requester, opponent) maps to the newest
// match of the pair; a new match has the requester as side 0; a turn is accepted only from the side
// that plays in the current state; totals decide the result and side 0 wins a tie; deadlines are
// shown but never expire. A request of the wrong size, from an unknown player or out of turn gets
// notice 14. There is no authentication: the head's player id is trusted, as the protocol has it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "net/OnlineRecords.h"
#include "net/OnlineReply.h"
#include "net/OnlineRequest.h"
#include "net/ServerAddress.h"

struct GameServerAnswer {
    int status = 200;
    std::vector<uint8_t> body;
};

class GameServer {
public:
    // Length of a turn in server seconds (the deadline of a match reply is now + this).
    static constexpr int32_t kTurnSeconds = 24 * 3600;
    static constexpr int32_t kWinGold = 100;
    static constexpr int32_t kWinDiamonds = 1;
    static constexpr int32_t kLossGold = 30;
    static constexpr size_t kRankRows = 50;

    struct Player {
        int32_t id = 0;
        std::string name;
        int32_t level = 1;
        int32_t role = 0;
        int32_t weaponId = 0;
        int32_t headGearId = 0;
        std::vector<int32_t> friends;
        std::vector<stuOnlineMail_tag> mails;  // oldest first
        int32_t bestScore = 0;
        int64_t totalScore = 0;
    };

    struct RecordedRun {
        bool present = false;
        stuOnlineRunHead_tag head;
        std::vector<stuOnlineMapInfo_tag> mapInfos;
        std::vector<stuOnlineStateNode_tag> stateNodes;
    };

    struct Match {
        int32_t side[2] = {0, 0};  // player ids
        int32_t state = MS_SIDE0_NEW;
        int32_t deadline = 0;
        int32_t result = MR_OPEN;
        int32_t side0Score1 = 0, side1Score1 = 0, side1Score2 = 0, side0Score2 = 0;
        uint8_t boxOpened[2] = {0, 0};
        RecordedRun runs[2];  // the fresh run of each half: side 0's, then side 1's
    };

    explicit GameServer(std::function<int64_t()> clock = {});

    // One HTTP exchange: 404 for another path, 405 for another method, else the reply record.
    GameServerAnswer handleHttp(const std::string& method, const std::string& path,
                                const std::vector<uint8_t>& body);
    // One request body in, one reply body out.
    std::vector<uint8_t> handle(const std::vector<uint8_t>& body);

    // ---- test hooks ----
    // The next request of this type is answered with these bytes and this status, whatever it asks.
    void scriptReply(int32_t requestType, std::vector<uint8_t> body, int status = 200);
    std::vector<std::vector<uint8_t>> received() const;
    int32_t addPlayer(const std::string& name, int32_t level = 1, int32_t role = 0);
    bool hasPlayer(int32_t id) const;
    Player player(int32_t id) const;
    std::vector<Match> matches() const;
    int64_t now() const { return clock_(); }

private:
    std::vector<uint8_t> dispatch(const OnlineRequest& request);
    std::vector<uint8_t> notice() const;
    Player* find(int32_t id);
    Match* newestMatch(int32_t a, int32_t b);
    Match& openOrNewMatch(int32_t requester, int32_t opponent);
    stuOnlineMatchInfo_tag matchView(const Match& match, int32_t requester) const;
    std::vector<uint8_t> matchReply(int32_t type, const Match& match, int32_t requester) const;
    std::vector<stuOnlinePersonInfo_tag> friendList(const Player& player) const;
    std::vector<uint8_t> login(const OnlineRequest& request);
    std::vector<uint8_t> uploadRun(Player& me, const OnlineRequest& request);
    std::vector<uint8_t> uploadScore(Player& me, const OnlineRequest& request);
    std::vector<uint8_t> downloadRun(Player& me, const OnlineRequest& request);
    std::vector<uint8_t> openBox(Player& me, const OnlineRequest& request);
    std::vector<uint8_t> rankLists(const Player& me) const;
    void decide(Match& match);
    int32_t clock32() const;

    struct Scripted {
        std::vector<uint8_t> body;
        int status = 200;
    };

    std::function<int64_t()> clock_;
    mutable std::mutex mutex_;
    std::map<int32_t, Player> players_;
    std::vector<Match> matches_;  // oldest first
    int32_t nextId_ = 1001;
    std::map<int32_t, std::deque<Scripted>> scripted_;
    std::vector<std::vector<uint8_t>> received_;
};
