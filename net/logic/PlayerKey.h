#pragma once
// The secret key that proves who sends a request. The server gives it with the player's id (the
// response header kPlayerKeyHeader of the login reply); the client sends it back in the request
// header of the same name with every request that carries that id. A key is kPlayerKeyChars
// lower-case hex digits (256 random bits). The client keeps it in a small file of its own: the
// id it belongs to and the key, in the record below.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace net {

constexpr const char* kPlayerKeyHeader = "X-Kwed-Key";
constexpr size_t kPlayerKeyChars = 64;

// Whether text has the form of a key: exactly kPlayerKeyChars characters of 0-9 and a-f.
bool isPlayerKey(const std::string& text);

// The key file's record, little-endian: the 4 bytes "KKEY", the player id (int32), the key's
// length (uint16, always kPlayerKeyChars) and the key's characters.
struct PlayerKeyRecord {
    int32_t playerId = 0;
    std::string key;
};
constexpr size_t kPlayerKeyRecordSize = 4 + 4 + 2 + kPlayerKeyChars;

std::vector<uint8_t> encodePlayerKey(const PlayerKeyRecord& record);
// False, out unchanged, for bytes of another size, another magic, a length other than
// kPlayerKeyChars, a text that is not a key, or an id that is not positive.
bool decodePlayerKey(const std::vector<uint8_t>& bytes, PlayerKeyRecord& out);

}  // namespace net
