/*
 * Ties the lifetime of the image and skeleton singletons to this object: the constructor brings
 * them into being through shared(), and the destructor destroys them, skeletons first.
 */
#include "core/CCDefManager.h"

#include "core/CCImageManager.h"
#include "core/CCSpineManager.h"
#include "core/DataFiles.h"
#include "engine/Log.h"

CCDefManager::CCDefManager() : sound_(std::make_unique<CCSoundManager>()) {
    CCImageManager::shared();
    CCSpineManager::shared();
    writablePath_ = DataFiles::writablePath();
    eng::log("write path :%s", writablePath_.c_str());
}

CCDefManager::~CCDefManager() {
    SingleTon<CCSpineManager>::destroy();
    SingleTon<CCImageManager>::destroy();
}

// A table missing from the pack is not reported; images and skeletons are then empty, while the
// sound table keeps its earlier entries.
bool CCDefManager::Reload() {
    CCDefManager* defs = shared();
    defs->sound_->Reload();
    CCImageManager::shared()->Reload();
    CCSpineManager::shared()->Reload();
    return true;
}

std::string CCDefManager::fullPathResourcePath(const char* name) const { return writablePath_ + (name ? name : ""); }
