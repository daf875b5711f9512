/*
 * Packs a player id and key into the record of the key file and unpacks it again, 74 bytes for a
 * full key. Encoding writes whatever key it is given; the checks on form are made when decoding.
 */
#include "net/logic/PlayerKey.h"

#include <cstring>

#include "net/logic/OnlineRecords.h"

namespace net {

namespace {

constexpr char kMagic[4] = {'K', 'K', 'E', 'Y'};

}  // namespace

bool isPlayerKey(const std::string& text) {
    if (text.size() != kPlayerKeyChars) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::vector<uint8_t> encodePlayerKey(const PlayerKeyRecord& record) {
    std::vector<uint8_t> bytes(kMagic, kMagic + sizeof kMagic);
    WireWriter w(bytes);
    w.putI32(record.playerId);
    w.putI16(static_cast<int16_t>(record.key.size()));
    bytes.insert(bytes.end(), record.key.begin(), record.key.end());
    return bytes;
}

bool decodePlayerKey(const std::vector<uint8_t>& bytes, PlayerKeyRecord& out) {
    // The size is compared first, so memcmp has its four bytes to read.
    if (bytes.size() != kPlayerKeyRecordSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
    WireReader r(bytes.data() + sizeof kMagic, bytes.size() - sizeof kMagic);
    int32_t id = 0;
    int16_t length = 0;
    if (!r.getI32(id) || !r.getI16(length) || static_cast<uint16_t>(length) != kPlayerKeyChars || id <= 0) return false;
    // The key starts at byte 10, after the magic, the 4-byte id and the 2-byte length.
    const auto* text = reinterpret_cast<const char*>(bytes.data() + sizeof kMagic + 6);
    std::string key(text, kPlayerKeyChars);
    if (!isPlayerKey(key)) return false;
    out.playerId = id;
    out.key = std::move(key);
    return true;
}

}  // namespace net
