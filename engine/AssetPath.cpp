/*
 * Looks names up through FileUtils and checks the result on disk, so callers can take a non-empty
 * path as a file that existed at that moment.
 */
#include "engine/AssetPath.h"

#include <sys/stat.h>

#include "engine/FileUtils.h"

namespace eng {

namespace {
bool isFile(const std::string& path) {
    struct stat st;
    // Directories fail here even though stat succeeds on them.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

std::string resolveAssetPath(const std::string& name) {
    if (name.empty()) return std::string();
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    return isFile(path) ? path : std::string();
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace eng
