/*
 * Holds the parsed skeleton definitions in one vector and finds them by id. GetRoleById returns a
 * pointer into that vector, so it is good only until the next Reload, ReloadFrom or Clean.
 */
#include "core/CCSpineManager.h"

#include <cstdlib>

#include "core/CCResManager.h"
#include "core/SingleTon.h"
#include "engine/Log.h"

namespace {
void logLine(const char* line) { eng::log("%s", line); }
}  // namespace

CCSpineManager* CCSpineManager::shared() { return SingleTon<CCSpineManager>::instance(); }

int CCSpineManager::Reload() {
    Clean();
    unsigned long size = 0;
    unsigned char* data = CCResManager::shared()->LoadFile(kDataFile, &size);
    if (!data) return 0;
    ReloadFrom(data, size);
    free(data);
    return 1;
}

int CCSpineManager::ReloadFrom(const uint8_t* data, size_t size) {
    Clean();
    skeletons_ = parseSkeletonFile(data, size, logLine);
    return 1;
}

// Needs ascending ids. The range excludes hi, so an id below the first ends at hi = 0 without
// unsigned wrap-around.
const stuSpineExp* CCSpineManager::GetRoleById(uint32_t id) const {
    size_t lo = 0, hi = skeletons_.size();
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        uint32_t at = skeletons_[mid].id;
        if (at == id) return &skeletons_[mid];
        if (id < at) hi = mid;
        else
            lo = mid + 1;
    }
    return nullptr;
}
