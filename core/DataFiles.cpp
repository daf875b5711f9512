/*
 * Gives the managers their file access on top of the engine's file utilities and POSIX calls.
 * Reads load a whole file into the caller's vector, writes go straight to the engine's atomic
 * write, and the cleanup matches directory entries against that write's temporary names. The
 * functions keep no state between calls and report failure through their results.
 */
#include "core/DataFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// The temporary files' names, as the engine's atomic write makes them.
constexpr const char* kTemporarySuffix = eng::kAtomicTemporarySuffix;
constexpr size_t kTemporaryRandom = eng::kAtomicTemporaryRandom;

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string DataFiles::writablePath() { return eng::FileUtils::shared().getWritablePath(); }

bool DataFiles::readPackageFile(const std::string& name, std::vector<uint8_t>& out) {
    bool ok = false;
    std::vector<unsigned char> bytes = eng::FileUtils::shared().getFileData(name, &ok);
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

DataFiles::ReadResult DataFiles::readFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    // errno tells an absent file from one that is there but cannot be opened, so a caller need not
    // treat an unreadable file as a new one.
    if (!f) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st;
    // Checked on the open descriptor, so the file tested is the file read; on Linux a folder can
    // be opened for reading too.
    if (::fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return ReadResult::Failed;
    }
    uint8_t buf[16384];
    bool ok = true;
    for (;;) {
        size_t n = std::fread(buf, 1, sizeof buf, f);
        out.insert(out.end(), buf, buf + n);
        // A short count means the end or an error, and only ferror tells which. A file of 20000
        // bytes gives 16384, then 3616 and stops; one of exactly 16384 needs a second read that
        // gives 0.
        if (n < sizeof buf) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (!ok) {
        out.clear();
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

bool DataFiles::writeFileAtomic(const std::string& path, const uint8_t* data, size_t size, int* error) {
    return eng::writeFileAtomic(path, data, size, 0644, error);
}

bool DataFiles::isTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string stem = name + kTemporarySuffix;
    // For "app_set.dat" and the suffix ".tmp" the stem has 15 characters, so only entries of 21
    // can match.
    if (name.empty() || entry.size() != stem.size() + kTemporaryRandom || entry.compare(0, stem.size(), stem) != 0)
        return false;
    for (size_t i = stem.size(); i < entry.size(); ++i)
        if (!isAsciiAlnum(entry[i])) return false;
    return true;
}

int DataFiles::removeStaleTemporaries(const std::string& dir, std::initializer_list<const char*> names) {
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return 0;
    DIR* d = ::fdopendir(dirFd);
    // On success the stream owns dirFd; on failure it is still ours to close.
    if (!d) {
        ::close(dirFd);
        return 0;
    }
    // Names are collected first, so nothing is unlinked while readdir is still walking the
    // directory.
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        for (const char* name : names)
            if (name && isTemporaryOf(entry, name)) {
                stale.push_back(entry);
                break;
            }
    }
    int removed = 0;
    for (const std::string& entry : stale) {
        // Looked at through the directory itself and never followed: a link, a folder or anything
        // else that is not a plain file of that name stays.
        struct stat st;
        if (::fstatat(dirFd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlinkat(dirFd, entry.c_str(), 0) == 0) {
            ++removed;
            eng::log("removed the stale temporary file %s", entry.c_str());
        } else {
            eng::log("cannot remove the stale temporary file %s: %s", entry.c_str(), std::strerror(errno));
        }
    }
    ::closedir(d);  // closes dirFd
    return removed;
}

bool DataFiles::fileExists(const std::string& path) {
    struct stat st;
    // stat follows links, so a link to a regular file counts as existing here, unlike in the
    // cleanup above.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
