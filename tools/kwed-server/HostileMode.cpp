/*
 * Damages a finished reply record in the one way the chosen mode asks for, and maps modes to and
 * from their command-line names. The name lookups and the help text read the same table, so they
 * agree on spelling. Applying a mode reads the reply type first, since that decides where a list
 * count sits or where the fixed part ends, then alters the bytes, the HTTP status or the delivery.
 * It keeps no state between calls.
 */
#include "tools/kwed-server/HostileMode.h"

#include <algorithm>
#include <limits>

#include "net/logic/OnlineReply.h"

namespace hostile {

namespace {

struct ModeInfo {
    HostileMode mode;
    const char* name;
    const char* what;
};

// A new mode needs a row here as well as a case in apply(): without the row parse() cannot return
// it and name() gives "?".
constexpr ModeInfo kModes[] = {
    {HostileMode::None, "none", "honest replies"},
    {HostileMode::Short, "short", "a 2-byte body, shorter than any reply type"},
    {HostileMode::Truncated, "truncated", "the reply cut one byte short of its fixed part"},
    {HostileMode::NegativeCount, "negative", "the first list count of the reply set to -1"},
    {HostileMode::HugeCount, "huge", "the first list count of the reply set to 2147483647"},
    {HostileMode::Unterminated, "unterminated", "names and texts filled to their width, no zero byte"},
    {HostileMode::UnknownType, "unknown", "the reply type replaced by 99"},
    {HostileMode::HttpError, "http500", "HTTP status 500 with the reply as body"},
    {HostileMode::Cut, "cut", "the connection closed after half the announced body"},
    {HostileMode::Silence, "silence", "the request is read and never answered"},
};

// Writes the value least significant byte first, so -1 becomes FF FF FF FF and 2147483647 becomes
// FF FF FF 7F. A body too short to hold all four bytes stays unchanged.
void putI32At(std::vector<uint8_t>& body, size_t at, int32_t value) {
    if (at + 4 > body.size()) return;
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) body[at + static_cast<size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
}

// Offset of the first list count of a reply type; 0 for a type without a list.
size_t firstCountOffset(int32_t type) {
    switch (type) {
        case RPL_RUN: return 4 + 4 + net::kRunHeadSize;
        case RPL_FRIEND_ADDED:
        case RPL_FRIEND_DELETED:
        case RPL_MAIL_BOX:
        case RPL_RANK_LISTS: return 4;
        case RPL_LOGIN: return 4 + 4 + ONLINE_NAME_SIZE;
        case RPL_MATCH_LIST: return 8;
        default: return 0;
    }
}

// A field filled to its width with characters a careless reader would take for a format.
template <size_t N>
void fillField(char (&field)[N]) {
    // The modulus below leaves out the literal's own zero byte, so no terminator reaches the
    // field; the 8 characters simply repeat.
    static const char kPattern[] = "%s%n%x%p";
    for (size_t i = 0; i < N; ++i) field[i] = kPattern[i % (sizeof kPattern - 1)];
}

std::vector<uint8_t> unterminated(const std::vector<uint8_t>& honest) {
    OnlineReply reply;
    // A reply that cannot be decoded goes out unaltered.
    if (net::decodeReply(honest, reply) != net::ReplyStatus::Ok) return honest;
    fillField(reply.name);
    fillField(reply.match.oppName);
    fillField(reply.person.name);
    for (auto& p : reply.persons) fillField(p.name);
    for (auto& m : reply.matches) fillField(m.oppName);
    for (auto& m : reply.mails) {
        fillField(m.fromName);
        fillField(m.text);
    }
    // The list holds pointers, so the fill reaches the reply's own rows and not copies.
    for (auto* list : {&reply.topRanks, &reply.totalRanks, &reply.friendRanks})
        for (auto& r : *list) fillField(r.name);
    return net::encodeReply(reply);
}

int32_t typeOf(const std::vector<uint8_t>& body) {
    net::WireReader r(body);
    int32_t type = 0;
    return r.getI32(type) ? type : 0;
}

}  // namespace

std::optional<HostileMode> parse(const std::string& name) {
    for (const ModeInfo& m : kModes)
        if (name == m.name) return m.mode;
    return std::nullopt;
}

const char* name(HostileMode mode) {
    for (const ModeInfo& m : kModes)
        if (m.mode == mode) return m.name;
    return "?";
}

std::string describeAll() {
    std::string out;
    for (const ModeInfo& m : kModes) {
        std::string line = "    ";
        line += m.name;
        // Pads to a fixed column: "unterminated" takes 4 + 12 characters and gets 2 spaces. A name
        // over 14 characters would be cut.
        line.resize(18, ' ');
        out += line + m.what + "\n";
    }
    return out;
}

GameServerAnswer apply(HostileMode mode, std::vector<uint8_t> honest) {
    GameServerAnswer a;
    const int32_t type = typeOf(honest);
    switch (mode) {
        case HostileMode::None: break;
        case HostileMode::Short: honest.resize(std::min<size_t>(honest.size(), 2)); break;
        case HostileMode::Truncated: {
            size_t fixed = net::replyFixedSize(type);
            // With no known fixed size the whole body counts as fixed. The minimum keeps resize
            // from growing a short body: fixed 40 and body 100 leave 39 bytes.
            size_t keep = std::min(honest.size(), fixed ? fixed : honest.size());
            honest.resize(keep > 0 ? keep - 1 : 0);
            break;
        }
        case HostileMode::NegativeCount:
        case HostileMode::HugeCount:
            // Offset 0 can mean "no list" because the type field is there.
            if (size_t at = firstCountOffset(type))
                putI32At(honest, at, mode == HostileMode::NegativeCount ? -1 : std::numeric_limits<int32_t>::max());
            break;
        case HostileMode::Unterminated: honest = unterminated(honest); break;
        case HostileMode::UnknownType:
            // Grown first, as putI32At would skip a shorter body.
            if (honest.size() < 4) honest.resize(4, 0);
            putI32At(honest, 0, kUnknownReplyType);
            break;
        case HostileMode::HttpError: a.status = 500; break;
        // The body stays whole here; the listener announces its full size and halves it while
        // sending.
        case HostileMode::Cut: a.delivery = HttpDelivery::HalfBody; break;
        case HostileMode::Silence: a.delivery = HttpDelivery::Never; break;
    }
    a.body = std::move(honest);
    return a;
}

}  // namespace hostile
