#pragma once
// One request to the game server, as a plain value: the head plus whichever payload fields its type
// carries. encodeRequest writes the exact wire bytes of the type; decodeRequest (the server's side)
// reads them back and checks the size the type must have.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/logic/OnlineRecords.h"

struct OnlineRequest {
    int32_t type = 0;              // OnlineRequestType
    int32_t playerId = 0;          // the sender; REQ_LOGIN_REWARD always sends 0
    int32_t replyType = 0;         // filled by the encoder from the type; read back by the decoder
    int32_t targetId = 0;          // requests 4, 5, 6, 9, 13, 16, 18, 20: the opponent, friend or recipient
    int32_t level = 0;             // REQ_LOGIN
    int32_t role = 0;              // REQ_LOGIN
    int32_t weaponId = 0;          // REQ_LOGIN
    int32_t headGearId = 0;        // REQ_LOGIN
    int32_t score = 0;             // REQ_UPLOAD_SCORE
    std::string text;              // REQ_SET_NAME name, REQ_SEND_MAIL message, REQ_SEARCH_NAME name
    stuOnlineRunHead_tag runHead;  // REQ_UPLOAD_RUN
    std::vector<stuOnlineMapInfo_tag> mapInfos;      // REQ_UPLOAD_RUN
    std::vector<stuOnlineStateNode_tag> stateNodes;  // REQ_UPLOAD_RUN
};

namespace net {

// The reply type that answers a request type; 0 when the type is not a request.
int32_t replyTypeFor(int32_t requestType);

// The wire bytes of a request; empty when the type is not a request. Texts are taken up to their
// first zero byte; the name is cut to 32 bytes and the message to 256, at a character boundary.
std::vector<uint8_t> encodeRequest(const OnlineRequest& request);

// A request with just its head filled.
OnlineRequest makeRequest(int32_t type, int32_t playerId, int32_t targetId = 0);

enum class RequestStatus { Ok, UnknownType, BadSize };

// Reads a request body; BadSize when the body is not exactly the size its type must have.
RequestStatus decodeRequest(const uint8_t* data, size_t size, OnlineRequest& out);
inline RequestStatus decodeRequest(const std::vector<uint8_t>& body, OnlineRequest& out) {
    return decodeRequest(body.data(), body.size(), out);
}

}  // namespace net
