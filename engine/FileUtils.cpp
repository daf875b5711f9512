/*
 * Turns file names into paths on disk and reads whole files. The default directories come from the
 * environment and the executable's location; reset() installs them and empties the search list, so
 * paths set by hand last only until the next reset() or setNames(). Lookups go through
 * fullPathForFilename(), which checks the disk anew for relative names, and both the existence
 * test and the reader build on it.
 */
#include "engine/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace eng {

namespace {

// An empty string stays empty, since adding a slash would turn it into the root directory.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string envOrEmpty(const std::string& name) {
    if (name.empty()) return std::string();
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

// The running program's path, empty when it cannot be read.
std::string executablePath() {
    char exe[4096];
    // readlink() writes no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    return n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string();
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string defaultAssetsPath(const FileUtils::Names& names) {
    std::string env = envOrEmpty(names.assetsVariable);
    if (!env.empty()) return withSlash(env);
    const std::string path = executablePath();
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) return path.substr(0, slash + 1) + "assets/";
    return "assets/";
}

std::string defaultWritablePath(const FileUtils::Names& names) {
    std::string env = envOrEmpty(names.dataDirVariable);
    if (!env.empty()) return withSlash(env);
    std::string name = names.dataDirName;
    if (name.empty()) name = std::filesystem::path(executablePath()).filename().string();
    if (name.empty()) name = "app";
    std::string xdg = envOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty()) return withSlash(xdg) + name + "/";
    std::string home = envOrEmpty("HOME");
    if (!home.empty()) return withSlash(home) + ".local/share/" + name + "/";
    return "./" + name + "-data/";
}

}  // namespace

FileUtils& FileUtils::shared() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static FileUtils* instance = new FileUtils();
    return *instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::setNames(const Names& names) {
    names_ = names;
    // Drops paths set or added earlier, so the names have to be given first.
    reset();
}

void FileUtils::reset() {
    assetsPath_ = defaultAssetsPath(names_);
    writablePath_ = defaultWritablePath(names_);
    searchPaths_.clear();
}

void FileUtils::setAssetsPath(const std::string& dir) { assetsPath_ = withSlash(dir); }

void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = withSlash(dir); }

std::string FileUtils::getWritablePath() {
    std::error_code ec;
    std::filesystem::create_directories(writablePath_, ec);
    // A failure is only logged; the caller still gets the path and must expect opening files there
    // to fail.
    if (ec) log("cannot create the writable directory %s: %s", writablePath_.c_str(), ec.message().c_str());
    return writablePath_;
}

void FileUtils::addSearchPath(const std::string& dir) {
    if (!dir.empty()) searchPaths_.push_back(withSlash(dir));
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || isAbsolutePath(name)) return name;
    const std::string inAssets = assetsPath_ + name;
    if (isRegularFile(inAssets)) return inAssets;
    for (const std::string& dir : searchPaths_) {
        // A relative directory is joined at lookup and so follows a later setAssetsPath(): assets
        // /opt/a/ and directory hd/ give /opt/a/hd/ plus the name.
        const std::string candidate = (isAbsolutePath(dir) ? dir : assetsPath_ + dir) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return name;
}

// An unresolved relative name comes back unchanged and is then tested against the working
// directory.
bool FileUtils::isFileExist(const std::string& name) const { return isRegularFile(fullPathForFilename(name)); }

std::vector<unsigned char> FileUtils::getFileData(const std::string& name, bool* ok) const {
    std::vector<unsigned char> data;
    if (ok) *ok = false;
    const std::string path = fullPathForFilename(name);
    if (!isRegularFile(path)) return data;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return data;
    unsigned char buffer[65536];
    bool failed = false;
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, f);
        data.insert(data.end(), buffer, buffer + n);
        // A short read means end of file or an error, which ferror() tells apart: 70000 bytes
        // arrive as 65536 and then 4464.
        if (n < sizeof buffer) {
            failed = std::ferror(f) != 0;
            break;
        }
    }
    std::fclose(f);
    if (failed) {
        log("cannot read %s", path.c_str());
        data.clear();
        return data;
    }
    // Set only here, so an empty file counts as success while the earlier returns leave false.
    if (ok) *ok = true;
    return data;
}

}  // namespace eng
