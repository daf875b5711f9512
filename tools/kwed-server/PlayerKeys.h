#pragma once
// Who sends a request: each player's secret key. The server makes a key from the operating
// system's random source when it gives a player its id, hands it out once (the login reply's
// header) and keeps only its SHA-256. A request that names a player with a key must carry that
// key; the check hashes what came and compares the two hashes in constant time. A player without a
// key (made before keys, or by the --player option) gets one at their next login.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace player_keys {

constexpr size_t kHashBytes = 32;

// A fresh key (net::isPlayerKey form) and its hash; false when the random source failed.
[[nodiscard]] bool issue(std::string& key, std::vector<uint8_t>& hash);
// The SHA-256 of text.
std::vector<uint8_t> hashOf(const std::string& text);
// Whether a and b hold the same bytes; its time depends on their sizes only, never on where they
// differ.
bool sameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
// Whether presented is the key whose hash is stored. A stored hash of the wrong size, or a
// presented text that is not of the key's form, never matches.
bool belongs(const std::vector<uint8_t>& storedHash, const std::string& presented);

}  // namespace player_keys
