/*
 * Turns an image number into a frame or sprite in steps: the parsed table gives the image's index
 * and group, the group gives the sheet file, and the engine's frame cache gives the frame by name.
 * sheetFiles_ runs parallel to the table's groups and frames_ to its images, so the three are
 * rebuilt together. The lookups are const, yet they can load sheets and fill frames_.
 */
#include "core/CCImageManager.h"

#include <cstdlib>

#include "core/CCResManager.h"
#include "core/SingleTon.h"
#include "core/logic/FrameRectMath.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {
void logLine(const char* line) { eng::log("%s", line); }
}  // namespace

CCImageManager* CCImageManager::shared() { return SingleTon<CCImageManager>::instance(); }

int CCImageManager::Reload() {
    table_ = ImageTable();
    sheetFiles_.clear();
    frames_.clear();
    unsigned long size = 0;
    unsigned char* data = CCResManager::shared()->LoadFile(kDataFile, &size);
    if (!data) return 0;
    ReloadFrom(data, size);
    // LoadFile allocates with malloc, so the buffer goes back through free.
    free(data);
    return 1;
}

int CCImageManager::ReloadFrom(const uint8_t* data, size_t size) {
    table_ = parseImageTable(data, size, logLine);
    sheetFiles_.clear();
    for (const stuImageGroup_tag& g : table_.groups) sheetFiles_.push_back(g.name + ".plist");
    // One slot per image; null means not looked up yet, or looked up and not found.
    frames_.assign(table_.images.size(), nullptr);
    return 1;
}

const std::string* CCImageManager::frameNameOf(int32_t id) const {
    int image = table_.imageIndex(id);
    if (image < 0) return nullptr;
    int group = table_.groupIndex(table_.images[image].groupId);
    if (group < 0) return nullptr;
    // The sheet is requested before the name is returned, so the caller can look the name up in
    // the frame cache at once.
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile(sheetFiles_[static_cast<size_t>(group)]);
    return &table_.images[image].frameName;
}

const char* CCImageManager::GetImageNameById(int32_t id) const {
    const std::string* name = frameNameOf(id);
    return name ? name->c_str() : nullptr;
}

eng::SpriteFrame* CCImageManager::GetCCFrameById(int32_t id) const {
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    // The kept pointers are plain ones that hold no reference, so they count only within one
    // generation of the cache. When the generation differs, the slots are cleared before one is
    // read.
    if (cache.generation() != framesGeneration_) {
        frames_.assign(table_.images.size(), nullptr);
        framesGeneration_ = cache.generation();
    }
    const int image = table_.imageIndex(id);
    if (image >= 0 && static_cast<size_t>(image) < frames_.size() && frames_[static_cast<size_t>(image)])
        return frames_[static_cast<size_t>(image)];
    const std::string* name = frameNameOf(id);
    eng::SpriteFrame* frame = name ? cache.spriteFrameByName(*name) : nullptr;
    // a picture not found now may come with a sheet loaded later, so only finds are kept
    if (frame && image >= 0 && static_cast<size_t>(image) < frames_.size()) frames_[static_cast<size_t>(image)] = frame;
    return frame;
}

eng::Sprite* CCImageManager::GetCCSpriteById(int32_t id) const {
    eng::SpriteFrame* frame = GetCCFrameById(id);
    return frame ? eng::Sprite::createWithSpriteFrame(frame) : nullptr;
}

int32_t CCImageManager::GetGroupIdByImageId(int32_t id) const {
    int image = table_.imageIndex(id);
    return image < 0 ? -1 : table_.images[image].groupId;
}

std::string CCImageManager::GetGroupNameById(int32_t groupId) const {
    int group = table_.groupIndex(groupId);
    return group < 0 ? std::string() : table_.groups[group].name + ".png";
}

eng::SpriteFrame* CCImageManager::GetCCFrameByIdRect(int32_t id, eng::Rect rect) const {
    eng::SpriteFrame* source = GetCCFrameById(id);
    if (!source) return nullptr;
    const eng::Rect& r = source->getRect();
    // The cut needs the wanted rectangle, the frame's place on the sheet, its rotation, and its
    // trim offset with the untrimmed size. The new frame shares the source's texture and keeps its
    // rotation flag.
    FrameCut cut =
        cutFrameRect({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height},
                     {r.origin.x, r.origin.y, r.size.width, r.size.height}, source->isRotated(), source->getOffset().x,
                     source->getOffset().y, source->getOriginalSize().width, source->getOriginalSize().height);
    return eng::SpriteFrame::create(
        source->getTexture(), eng::Rect(cut.sheetRect.x, cut.sheetRect.y, cut.sheetRect.w, cut.sheetRect.h),
        source->isRotated(), eng::Vec2(cut.offsetX, cut.offsetY), eng::Size(cut.width, cut.height));
}

eng::Sprite* CCImageManager::GetCCSpriteByIdRect(int32_t id, eng::Rect rect) const {
    eng::SpriteFrame* frame = GetCCFrameByIdRect(id, rect);
    return frame ? eng::Sprite::createWithSpriteFrame(frame) : nullptr;
}

void CCImageManager::CleanMem() {
    // Frames go before textures, since a frame refers to the texture it is cut from.
    eng::SpriteFrameCache::shared().removeUnusedSpriteFrames();
    eng::TextureCache::shared().removeUnusedTextures();
}
