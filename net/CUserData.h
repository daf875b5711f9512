#pragma once
// The game server client. A screen builds a request record, hands it to Post2Server and shows the
// waiting layer (all requests but the rename); when the reply comes, testHttp stores what it carries
// in the fields below or in the profile and raises the done flag of the request it answers. Screens
// take a flag with take(DoneFlag), which reads and clears it in one step; the replies that open a
// screen are taken through the reply table (toolkit/ReplyTable.h).
//
// Each request keeps its own type: its completion is handled by that type, so two requests in flight
// (the rename goes out without the waiting layer) cannot take each other's flags.
//
// The key: a login reply may carry the player's key (net::kPlayerKeyHeader); the client keeps it
// with the id it came with, in the key file when one is set, and sends it with every request whose
// head carries that id. A server that sends no key is served as before. A request the server
// refuses (HTTP 403 with the notice reply) is a notice like any other: the message box, and the
// player's files are kept.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/logic/OnlineRecords.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/PlayerKey.h"
#include "net/logic/ServerAddress.h"

namespace eng {
struct HttpResponse;
}
class OnlineUi;
class OnlineProfile;
class OnlineTransport;
struct OnlineReply;

// The done flags, in the order of the fields below.
enum class DoneFlag : uint8_t {
    Login,
    MailBox,
    MatchList,
    RankLists,
    QuickMatch,
    MatchPlayer,
    ScoreDialogClosed,
    RunDialogClosed,
    DownloadRun,
    OpenBox,
    AddFriend,
    SendMail,
    SearchName,
    DeleteFriend,
    LoginReward,
    StartMatch,
    Count_  // the number of flags; not a flag
};

class CUserData {
public:
    CUserData();
    ~CUserData();
    CUserData(const CUserData&) = delete;
    CUserData& operator=(const CUserData&) = delete;

    // ---- done flags, in this order ----
    uint8_t loginDone = 0;          // request 1
    uint8_t mailBoxDone = 0;        // 15
    uint8_t matchListDone = 0;      // 12
    uint8_t rankListsDone = 0;      // 17
    uint8_t quickMatchDone = 0;     // 7, only when reply 8 came
    uint8_t matchPlayerDone = 0;    // 18
    uint8_t scoreDialogClosed = 0;  // 13, when message 5 is touched away
    uint8_t runDialogClosed = 0;    // 3, when message 4 is touched away
    uint8_t downloadRunDone = 0;    // 4, only on a complete run reply
    uint8_t openBoxDone = 0;        // 16
    uint8_t addFriendDone = 0;      // 5
    uint8_t sendMailDone = 0;       // 9
    uint8_t searchNameDone = 0;     // 19
    uint8_t deleteFriendDone = 0;   // 6
    uint8_t loginRewardDone = 0;    // 11
    uint8_t startMatchDone = 0;     // 20

    // ---- what the replies carry ----
    int32_t lastRequestType = 0;  // the type of the request most recently sent
    char myName[ONLINE_NAME_SIZE] = {};
    stuOnlineRunHead_tag oppRunHead;
    std::vector<stuOnlineMapInfo_tag> oppMapInfos;
    std::vector<stuOnlineStateNode_tag> oppStateNodes;
    int32_t mailCount = 0;  // every count is the number of records kept: the array's size
    std::vector<stuOnlineMail_tag> mails;
    int32_t matchCount = 0;
    std::vector<stuOnlineMatchInfo_tag> matches;
    stuOnlineBoxReward_tag boxReward;
    uint8_t oppRunReady = 0;  // 1 while the recorded run of the last reply is to be replayed
    int32_t friendCount = 0;
    std::vector<stuOnlinePersonInfo_tag> friends;
    int32_t topRankCount = 0;
    std::vector<stuOnlineRankItem_tag> topRanks;
    int32_t totalRankCount = 0;
    std::vector<stuOnlineRankItem_tag> totalRanks;
    int32_t friendRankCount = 0;
    std::vector<stuOnlineRankItem_tag> friendRanks;
    int32_t serverTime = 0;        // server clock of the last reply 2, 8, 9, 10 or 17
    int64_t localTimeAtReply = 0;  // local clock when that reply arrived
    stuOnlinePersonInfo_tag foundPerson;
    stuOnlineMatchInfo_tag curMatch;

    // ---- the done flags ----
    // True when the flag was up; it is down afterwards.
    [[nodiscard]] bool take(DoneFlag flag);
    // Raises a flag as a reply would, with no reply behind it (a test faking a reply).
    void raise(DoneFlag flag);
    // The type of the reply that last raised the flag; 0 when none did since the client started
    // or when it was raised by raise().
    int32_t replyTo(DoneFlag flag) const;
    // Whom the last match request sent (request 18) challenged; 0 before any.
    int32_t challengedId() const { return challengedId_; }
    // Shows the message box of a server notice, as a notice reply does.
    void showNotice();

    // ---- calls ----
    // Sends size bytes of record (the caller keeps and frees its buffer). Ignored, with a log line,
    // for a null record or a size below a request head.
    void Post2Server(const void* record, int size);
    // Encodes and sends a request.
    void send(const OnlineRequest& request);
    // The completion of a request of requestType; a null response counts as no response.
    void testHttp(int32_t requestType, const eng::HttpResponse* response);
    void InitActBool();  // clears the 16 done flags
    void Initial();      // lastRequestType 0 and the flags cleared

    // The message box calls this when a message is touched away: message 4 raises runDialogClosed,
    // message 5 scoreDialogClosed, and an upload message that could not be shown because this box
    // was open raises its flag now.
    void messageBoxClosed(int code);

    // Seconds left until a server-clock deadline at local time `now`, computed in 64 bits and
    // clamped to the int32 range.
    int32_t secondsLeft(int32_t deadline, int64_t now) const;
    // The local clock (seconds) that the reply times are taken on.
    int64_t now() const { return clock_(); }

    // ---- wiring ----
    void setServerAddress(const std::string& host, int port);
    // The address set, else KWED_SERVER, else 127.0.0.1:80.
    net::ServerAddress serverAddress() const;
    std::string scriptUrl() const;
    void setUi(OnlineUi* ui) { ui_ = ui; }
    void setProfile(OnlineProfile* profile) { profile_ = profile; }
    // Null puts the engine's HTTP client back.
    void setTransport(OnlineTransport* transport) { transport_ = transport; }
    void setClock(std::function<int64_t()> clock);
    // Keeps the key in the file at path (in the data directory) and takes the key stored there.
    void setKeyFile(const std::string& path);
    // The id the key kept belongs to; 0 for no key.
    int32_t keyPlayerId() const { return key_.playerId; }
    // Requests sent whose completion has not run yet.
    int requestsInFlight() const { return inFlight_; }

private:
    void failed(const char* why, const eng::HttpResponse* response);
    void store(const OnlineReply& reply);
    void raiseFlag(int32_t requestType, const OnlineReply& reply);
    void showUploadMessage(int code);
    void showMessage(int code);
    uint8_t& flagField(DoneFlag flag);
    void takeKey(int32_t playerId, const eng::HttpResponse& response);

    OnlineUi* ui_ = nullptr;
    OnlineProfile* profile_ = nullptr;
    OnlineTransport* transport_ = nullptr;
    std::function<int64_t()> clock_;
    bool addressSet_ = false;
    net::ServerAddress address_;
    int inFlight_ = 0;                 // every request sent, not yet completed
    int inFlightWaiting_ = 0;          // those that show the waiting layer (all but the rename)
    bool runClosedPending_ = false;    // message 4 refused: raise on the next box closing
    bool scoreClosedPending_ = false;  // message 5 refused
    int32_t replyTo_[static_cast<size_t>(DoneFlag::Count_)] = {};
    int32_t challengedId_ = 0;
    std::string keyPath_;       // empty: the key is kept in memory only
    net::PlayerKeyRecord key_;  // playerId 0: no key
    // Completions hold a weak handle, so one arriving after the client is gone does nothing.
    std::shared_ptr<CUserData*> self_;
};
