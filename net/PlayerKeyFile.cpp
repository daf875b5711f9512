#include "net/PlayerKeyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace {

// A key file is far below this; more is not a key file.
constexpr size_t kReadLimit = 4096;

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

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
    std::string name = path + ".tmpXXXXXX";
    int err = 0;
    const int fd = ::mkstemp(name.data());  // made readable by its owner only
    if (fd < 0) {
        err = errno;
    } else {
        if (!writeAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) err = errno ? errno : EIO;
        if (::close(fd) != 0 && err == 0) err = errno;
        if (err == 0 && ::rename(name.c_str(), path.c_str()) != 0) err = errno;
        if (err != 0) ::unlink(name.c_str());
    }
    if (err != 0) {
        eng::log("cannot write %s: %s", path.c_str(), std::strerror(err));
        return false;
    }
    return true;
}
