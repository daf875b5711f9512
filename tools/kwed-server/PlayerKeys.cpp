/*
 * Makes a player's key as random bytes written in hexadecimal, and later checks a presented key
 * against the stored hash. issue fills the key and its hash together, and belongs hashes what a
 * request presents with the same hashOf. A change to the digest or to the key's form therefore
 * makes the hashes already stored useless.
 */
#include "tools/kwed-server/PlayerKeys.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

#include "net/logic/PlayerKey.h"

namespace player_keys {

namespace {

// Each random byte becomes two hex characters of the key.
constexpr size_t kRandomBytes = net::kPlayerKeyChars / 2;

bool readAll(int fd, uint8_t* out, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// size bytes from getrandom(2), or /dev/urandom where the call is missing.
bool randomBytes(uint8_t* out, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::getrandom(out + got, size - got, 0);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == ENOSYS) {
            const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
            if (fd < 0) return false;
            // Bytes getrandom already delivered stay; the file fills only the rest.
            const bool ok = readAll(fd, out + got, size - got);
            ::close(fd);
            return ok;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool issue(std::string& key, std::vector<uint8_t>& hash) {
    uint8_t bytes[kRandomBytes];
    if (!randomBytes(bytes, sizeof bytes)) return false;
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(net::kPlayerKeyChars);
    for (uint8_t b : bytes) {
        // High half first: 0xa7 becomes "a7".
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 15]);
    }
    // The hash covers the hex text, not the raw bytes, since the text is what a request presents.
    hash = hashOf(text);
    // hashOf returns an empty vector on failure; key is then left as it was, though hash has been
    // overwritten.
    if (hash.size() != kHashBytes) return false;
    key = std::move(text);
    return true;
}

std::vector<uint8_t> hashOf(const std::string& text) {
    std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out.data(), &size, EVP_sha256(), nullptr) != 1) return {};
    out.resize(size);
    return out;
}

bool sameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return false;
    // volatile keeps the compiler from ending the loop at the first difference.
    volatile uint8_t diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff = static_cast<uint8_t>(diff | (a[i] ^ b[i]));
    return diff == 0;
}

bool belongs(const std::vector<uint8_t>& storedHash, const std::string& presented) {
    // Without the size check an empty stored hash would equal the empty result of a failed digest.
    if (storedHash.size() != kHashBytes || !net::isPlayerKey(presented)) return false;
    return sameBytes(storedHash, hashOf(presented));
}

}  // namespace player_keys
