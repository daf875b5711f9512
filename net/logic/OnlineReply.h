#pragma once
// One reply of the game server, as a plain value: its type plus whichever fields that type carries.
// decodeReply is the client's bounded reader; encodeReply writes the exact layout (the server's side).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/logic/OnlineRecords.h"

struct OnlineReply {
    int32_t type = 0;                                // OnlineReplyType
    int32_t serverTime = 0;                          // replies 2, 8, 9, 10, 17
    uint32_t serverClock = 0;                        // RPL_SERVER_TIME (unsigned on the wire)
    int32_t playerId = 0;                            // RPL_LOGIN
    char name[ONLINE_NAME_SIZE] = {};                // RPL_NAME, RPL_LOGIN
    stuOnlineMatchInfo_tag match;                    // replies 2, 8, 10, 15, 17, 19
    stuOnlineRunHead_tag runHead;                    // RPL_RUN
    std::vector<stuOnlineMapInfo_tag> mapInfos;      // RPL_RUN
    std::vector<stuOnlineStateNode_tag> stateNodes;  // RPL_RUN
    std::vector<stuOnlinePersonInfo_tag> persons;    // replies 4, 5, 7: the friend list
    std::vector<stuOnlineMatchInfo_tag> matches;     // RPL_MATCH_LIST
    std::vector<stuOnlineMail_tag> mails;            // RPL_MAIL_BOX
    stuOnlineBoxReward_tag boxReward;                // RPL_BOX_OPENED
    std::vector<stuOnlineRankItem_tag> topRanks;     // RPL_RANK_LISTS
    std::vector<stuOnlineRankItem_tag> totalRanks;
    std::vector<stuOnlineRankItem_tag> friendRanks;
    stuOnlinePersonInfo_tag person;  // RPL_PERSON; playerId 0 = nobody found
    // Every declared list was whole in the body (counts not negative, nothing cut off).
    bool complete = true;
};

namespace net {

enum class ReplyStatus {
    Ok,           // the fixed part was there; lists hold what the body holds (see complete)
    UnknownType,  // shorter than 4 bytes, or a type no reply has
    Short,        // shorter than the fixed part of its type; nothing is stored
};

// The fixed part of a reply type in bytes, the type included; 0 for a type no reply has.
size_t replyFixedSize(int32_t replyType);

// Whether the type carries the server clock into CUserData::serverTime.
bool replyCarriesServerTime(int32_t replyType);

ReplyStatus decodeReply(const uint8_t* data, size_t size, OnlineReply& out);
inline ReplyStatus decodeReply(const std::vector<uint8_t>& body, OnlineReply& out) {
    return decodeReply(body.data(), body.size(), out);
}

// The wire bytes of a reply; empty for a type no reply has.
std::vector<uint8_t> encodeReply(const OnlineReply& reply);

}  // namespace net
