#include "net/PlayerKeyFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "engine/AtomicFile.h"

namespace {

// A key file is far below this; more is not a key file.
constexpr size_t kReadLimit = 4096;

}  // namespace

PlayerKeyFile::Loaded PlayerKeyFile::load(const std::string& path, net::PlayerKeyRecord& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Loaded::Missing : Loaded::Broken;
    std::vector<uint8_t> bytes;
    uint8_t buffer[512];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > kReadLimit) break;
    }
    ::close(fd);
    net::PlayerKeyRecord record;
    if (!ok || !net::decodePlayerKey(bytes, record)) return Loaded::Broken;
    out = std::move(record);
    return Loaded::Ok;
}

bool PlayerKeyFile::store(const std::string& path, const net::PlayerKeyRecord& record) {
    const std::vector<uint8_t> bytes = net::encodePlayerKey(record);
    // readable by its owner only: the key is the player's
    return eng::writeFileAtomic(path, bytes.data(), bytes.size(), 0600);
}
