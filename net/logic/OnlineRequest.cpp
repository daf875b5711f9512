/*
 * Writes a request to its wire form and reads it back, both steered by the request type behind a
 * 12-byte head of type, player id and reply type. replyTypeFor decides for both directions whether
 * a type is a request at all. Most types have one exact size, which decodeRequest checks before it
 * reads the payload; the run upload and the name search carry their own length and are checked
 * against it in their cases. The payload order in encodeRequest and decodeRequest must stay the
 * same.
 */
#include "net/logic/OnlineRequest.h"

namespace net {

namespace {

// A std::string can hold zero bytes in its middle, so the cut is made explicitly: "ab", a zero and
// "cd" give "ab". Text without a zero comes back whole.
std::string upToZero(const std::string& text) {
    size_t zero = text.find('\0');
    return zero == std::string::npos ? text : text.substr(0, zero);
}

// Fixed request sizes; 0 for the two variable ones and for types that are not requests.
size_t fixedRequestSize(int32_t type) {
    // Each size counts the 12-byte head: login adds four int32 for 28, a name adds 32 for 44, and
    // mail adds a target and 256 bytes of text for 272. A new type that gets 0 here skips the size
    // check in decodeRequest, so its own case must then do one.
    switch (type) {
        case REQ_LOGIN: return 28;
        case REQ_SET_NAME: return 44;
        case REQ_DOWNLOAD_RUN:
        case REQ_ADD_FRIEND:
        case REQ_DELETE_FRIEND:
        case REQ_OPEN_BOX:
        case REQ_MATCH_PLAYER:
        case REQ_START_MATCH: return 16;
        case REQ_QUICK_MATCH:
        case REQ_LOGIN_REWARD:
        case REQ_MATCH_LIST:
        case REQ_MAIL_BOX:
        case REQ_RANK_LISTS: return 12;
        case REQ_SEND_MAIL: return 272;
        case REQ_UPLOAD_SCORE: return 20;
        default: return 0;
    }
}

// Asked in the default branches of the encoder and decoder, where the target is the whole payload.
// Mail and score have cases of their own because more fields follow their target.
bool carriesTarget(int32_t type) {
    switch (type) {
        case REQ_DOWNLOAD_RUN:
        case REQ_ADD_FRIEND:
        case REQ_DELETE_FRIEND:
        case REQ_SEND_MAIL:
        case REQ_UPLOAD_SCORE:
        case REQ_OPEN_BOX:
        case REQ_MATCH_PLAYER:
        case REQ_START_MATCH: return true;
        default: return false;
    }
}

}  // namespace

// The 0 doubles as the test for an unknown request: encodeRequest then returns no bytes and
// decodeRequest returns UnknownType.
int32_t replyTypeFor(int32_t requestType) {
    switch (requestType) {
        case REQ_LOGIN: return RPL_LOGIN;
        case REQ_SET_NAME: return RPL_NAME;
        case REQ_UPLOAD_RUN: return RPL_RUN_SAVED;
        case REQ_DOWNLOAD_RUN: return RPL_RUN;
        case REQ_ADD_FRIEND: return RPL_FRIEND_ADDED;
        case REQ_DELETE_FRIEND: return RPL_FRIEND_DELETED;
        case REQ_QUICK_MATCH: return RPL_QUICK_MATCH;
        case REQ_SEND_MAIL: return RPL_MAIL_SENT;
        case REQ_LOGIN_REWARD: return RPL_SERVER_TIME;
        case REQ_MATCH_LIST: return RPL_MATCH_LIST;
        case REQ_UPLOAD_SCORE: return RPL_SCORE_SAVED;
        case REQ_MAIL_BOX: return RPL_MAIL_BOX;
        case REQ_OPEN_BOX: return RPL_BOX_OPENED;
        case REQ_RANK_LISTS: return RPL_RANK_LISTS;
        case REQ_MATCH_PLAYER: return RPL_MATCH_PLAYER;
        case REQ_SEARCH_NAME: return RPL_PERSON;
        case REQ_START_MATCH: return RPL_MATCH_STARTED;
        default: return 0;
    }
}

OnlineRequest makeRequest(int32_t type, int32_t playerId, int32_t targetId) {
    OnlineRequest r;
    r.type = type;
    r.playerId = playerId;
    r.replyType = replyTypeFor(type);
    r.targetId = targetId;
    return r;
}

std::vector<uint8_t> encodeRequest(const OnlineRequest& request) {
    std::vector<uint8_t> out;
    // The reply type is worked out again from the type, so whatever request.replyType holds has no
    // effect on the bytes.
    int32_t reply = replyTypeFor(request.type);
    if (reply == 0) return out;
    WireWriter w(out);
    stuOnlineReqHead_tag head;
    head.type = request.type;
    head.playerId = request.type == REQ_LOGIN_REWARD ? 0 : request.playerId;
    head.replyType = reply;
    encode(w, head);

    switch (request.type) {
        case REQ_LOGIN:
            w.putI32(request.level);
            w.putI32(request.role);
            w.putI32(request.weaponId);
            w.putI32(request.headGearId);
            break;
        case REQ_SET_NAME: {
            char name[ONLINE_NAME_SIZE];
            // The text goes into a field of constant width, so even a one-letter name gives a body
            // of 44 bytes, the size decodeRequest insists on.
            setFieldText(name, upToZero(request.text));
            w.putField(name);
            break;
        }
        case REQ_UPLOAD_RUN: {
            // The leading 4 is the length field counting itself, which makes the value the body
            // size less the 12-byte head. decodeRequest tests for exactly that.
            size_t after = 4 + kRunHeadSize + 4 + kMapInfoSize * request.mapInfos.size() + 4 +
                           kStateNodeSize * request.stateNodes.size();
            w.putI32(static_cast<int32_t>(after));
            encode(w, request.runHead);
            w.putI32(static_cast<int32_t>(request.mapInfos.size()));
            encodeList(w, request.mapInfos);
            w.putI32(static_cast<int32_t>(request.stateNodes.size()));
            encodeList(w, request.stateNodes);
            break;
        }
        case REQ_SEND_MAIL: {
            w.putI32(request.targetId);
            char text[ONLINE_TEXT_SIZE];
            setFieldText(text, upToZero(request.text));
            w.putField(text);
            break;
        }
        case REQ_UPLOAD_SCORE:
            w.putI32(request.targetId);
            w.putI32(request.score);
            break;
        case REQ_SEARCH_NAME: {
            std::string name = upToZero(request.text);
            // The length is that of the text after the cut at a zero byte, so it matches the bytes
            // written. There is no padding: "abc" makes 12 + 4 + 3 = 19 bytes.
            w.putI32(static_cast<int32_t>(name.size()));
            w.putBytes(name.data(), name.size());
            break;
        }
        default:
            if (carriesTarget(request.type)) w.putI32(request.targetId);
            break;
    }
    return out;
}

// The checks run from head to type to size to payload. A failure does not reset out, so it can
// hold the head and part of the payload; the value is whole only when the result is Ok.
RequestStatus decodeRequest(const uint8_t* data, size_t size, OnlineRequest& out) {
    out = OnlineRequest();
    WireReader r(data, size);
    stuOnlineReqHead_tag head;
    if (!decode(r, head)) return RequestStatus::BadSize;
    out.type = head.type;
    out.playerId = head.playerId;
    out.replyType = head.replyType;
    if (replyTypeFor(head.type) == 0) return RequestStatus::UnknownType;

    size_t fixed = fixedRequestSize(head.type);
    // The match is exact, so extra bytes at the end fail as well as missing ones. A 0 lets the two
    // types of variable length through to the checks in their cases.
    if (fixed != 0 && size != fixed) return RequestStatus::BadSize;

    switch (head.type) {
        case REQ_LOGIN:
            if (!(r.getI32(out.level) && r.getI32(out.role) && r.getI32(out.weaponId) && r.getI32(out.headGearId)))
                return RequestStatus::BadSize;
            break;
        case REQ_SET_NAME: {
            char name[ONLINE_NAME_SIZE];
            if (!r.getField(name)) return RequestStatus::BadSize;
            out.text = fieldText(name);
            break;
        }
        case REQ_UPLOAD_RUN: {
            int32_t after = 0, n = 0, m = 0;
            // Both sides are widened to 64 bits, so the subtraction cannot wrap around. With two
            // empty lists the length is kRunHeadSize + 12 and the body kRunHeadSize + 24.
            if (!r.getI32(after) || static_cast<int64_t>(after) != static_cast<int64_t>(size) - 12)
                return RequestStatus::BadSize;
            if (!decode(r, out.runHead) || !r.getI32(n)) return RequestStatus::BadSize;
            if (n < 0 || !decodeList(r, n, out.mapInfos)) return RequestStatus::BadSize;
            if (!r.getI32(m) || m < 0 || !decodeList(r, m, out.stateNodes)) return RequestStatus::BadSize;
            // The length check covers only the total. Counts that are too small would leave bytes
            // unread, and this refuses them.
            if (r.remaining() != 0) return RequestStatus::BadSize;
            break;
        }
        case REQ_SEND_MAIL: {
            char text[ONLINE_TEXT_SIZE];
            if (!r.getI32(out.targetId) || !r.getField(text)) return RequestStatus::BadSize;
            out.text = fieldText(text);
            break;
        }
        case REQ_UPLOAD_SCORE:
            if (!r.getI32(out.targetId) || !r.getI32(out.score)) return RequestStatus::BadSize;
            break;
        case REQ_SEARCH_NAME: {
            int32_t len = 0;
            // The length must account for exactly the rest of the body: 3 passes with three bytes
            // left and fails with two or four. The sign is tested before the cast to an unsigned
            // type.
            if (!r.getI32(len) || len < 0 || static_cast<size_t>(len) != r.remaining()) return RequestStatus::BadSize;
            out.text.assign(reinterpret_cast<const char*>(data) + r.position(), static_cast<size_t>(len));
            break;
        }
        default:
            if (carriesTarget(head.type) && !r.getI32(out.targetId)) return RequestStatus::BadSize;
            break;
    }
    return RequestStatus::Ok;
}

}  // namespace net
