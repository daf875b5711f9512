/*
 * Writes through a temporary file and a rename. The first failing step sets err, which skips the
 * later steps except close and leads to the temporary file's removal.
 */
#include "engine/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace eng {

namespace {

// write may take fewer bytes than asked, so the loop advances by what was accepted and retries
// when a signal interrupts.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool writeFileAtomic(const std::string& path, const uint8_t* data, size_t size, unsigned mode, int* error) {
    const std::string tmp = path + kAtomicTemporarySuffix + std::string(kAtomicTemporaryRandom, 'X');
    // mkstemp overwrites the X's in place, so it needs a writable, terminated buffer.
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int err = 0;
    const int fd = ::mkstemp(name.data());  // readable by its owner only until chmod
    if (fd < 0) {
        err = errno;
    } else {
        if (!writeAll(fd, data, size) || ::fsync(fd) != 0) err = errno ? errno : EIO;
        if (::close(fd) != 0 && err == 0) err = errno;
        // Done before the rename, so the file never appears at path with mkstemp's owner-only
        // mode.
        if (err == 0 && ::chmod(name.data(), static_cast<mode_t>(mode)) != 0) err = errno;
        if (err == 0 && ::rename(name.data(), path.c_str()) != 0) err = errno;
        if (err != 0) ::unlink(name.data());
    }
    if (error) *error = err;
    if (err != 0) {
        log("cannot write %s: %s", path.c_str(), std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace eng
