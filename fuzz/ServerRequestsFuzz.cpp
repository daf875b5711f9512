// The game server's side of the protocol: a run of request bodies (each a part with its 16-bit
// length first) against a fresh server that knows three players. Every body gets a reply the
// client reads whole: the type the request asks for, or the notice; a body that is not a request
// gets the notice. A request that decodes is a fixed point of encode then decode.
#include <vector>

#include "FuzzCheck.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tools/kwed-server/GameServer.h"

namespace {

void checkRequestRoundTrip(const std::vector<uint8_t>& body, const OnlineRequest& request) {
    std::vector<uint8_t> once = net::encodeRequest(request);
    FUZZ_CHECK(!once.empty());
    OnlineRequest back;
    FUZZ_CHECK(net::decodeRequest(once, back) == net::RequestStatus::Ok);
    FUZZ_CHECK(back.type == request.type && back.targetId == request.targetId);
    // The reward request always names player 0, whatever came in.
    FUZZ_CHECK(back.playerId == (request.type == REQ_LOGIN_REWARD ? 0 : request.playerId));
    FUZZ_CHECK(back.mapInfos.size() == request.mapInfos.size() && back.stateNodes.size() == request.stateNodes.size());
    FUZZ_CHECK(net::encodeRequest(back) == once);
    if (request.type != REQ_SEARCH_NAME) FUZZ_CHECK(once.size() == body.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameServer server([] { return int64_t(1700000000); });
    server.addPlayer("one", 3, 0);
    server.addPlayer("two", 7, 1);
    server.addPlayer("three", 25, 3);

    FuzzInput in(data, size);
    for (int n = 0; n < 64 && in.left() > 0; ++n) {
        std::vector<uint8_t> body = in.part(in.u16());
        OnlineRequest request;
        const bool isRequest = net::decodeRequest(body, request) == net::RequestStatus::Ok;
        if (isRequest) checkRequestRoundTrip(body, request);

        std::vector<uint8_t> replyBody = server.handle(body);
        OnlineReply reply;
        FUZZ_CHECK(net::decodeReply(replyBody, reply) == net::ReplyStatus::Ok);
        FUZZ_CHECK(reply.complete);
        FUZZ_CHECK(net::encodeReply(reply) == replyBody);
        if (isRequest) FUZZ_CHECK(reply.type == net::replyTypeFor(request.type) || reply.type == RPL_NOTICE);
        else
            FUZZ_CHECK(reply.type == RPL_NOTICE);
    }
    return 0;
}
