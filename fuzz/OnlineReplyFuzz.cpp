// Every reply of the game server as the client reads it: no list holds more records than the
// body, a reply that is not Ok stores nothing but its type, and a decoded reply is a fixed point
// of encode then decode (the first encode may drop reserved bytes and cut-off list tails).
#include "FuzzCheck.h"
#include "net/logic/OnlineReply.h"

namespace {

size_t listBytes(const OnlineReply& r) {
    return r.mapInfos.size() * net::kMapInfoSize + r.stateNodes.size() * net::kStateNodeSize +
           r.persons.size() * net::kPersonInfoSize + r.matches.size() * net::kMatchInfoSize +
           r.mails.size() * net::kMailSize +
           (r.topRanks.size() + r.totalRanks.size() + r.friendRanks.size()) * net::kRankItemSize;
}

bool noLists(const OnlineReply& r) { return listBytes(r) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OnlineReply reply;
    const net::ReplyStatus status = net::decodeReply(data, size, reply);
    if (status != net::ReplyStatus::Ok) {
        FUZZ_CHECK(noLists(reply));
        if (status == net::ReplyStatus::UnknownType) FUZZ_CHECK(size < 4 || net::replyFixedSize(reply.type) == 0);
        else
            FUZZ_CHECK(net::replyFixedSize(reply.type) != 0);
        return 0;
    }
    const size_t fixed = net::replyFixedSize(reply.type);
    FUZZ_CHECK(fixed != 0 && fixed <= size);
    FUZZ_CHECK(listBytes(reply) <= size - fixed);

    std::vector<uint8_t> once = net::encodeReply(reply);
    FUZZ_CHECK(once.size() >= fixed);
    if (reply.complete && reply.type != RPL_RUN) FUZZ_CHECK(once.size() <= size);
    OnlineReply back;
    FUZZ_CHECK(net::decodeReply(once, back) == net::ReplyStatus::Ok);
    FUZZ_CHECK(back.complete && back.type == reply.type);
    FUZZ_CHECK(listBytes(back) == listBytes(reply));
    FUZZ_CHECK(net::encodeReply(back) == once);
    return 0;
}
