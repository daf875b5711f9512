/*
 * Reads sheet descriptions from disk, cuts their textures into named frames and keeps one
 * reference to each frame. A sheet name ends up in either the loaded or the failed set, and both
 * make a later add return at once. Dropping a frame also unmarks its sheet, so the next add reads
 * the file again and fills in what is gone.
 */
#include "engine/SpriteFrameCache.h"

#include <fstream>
#include <sstream>

#include "engine/AssetPath.h"
#include "engine/Log.h"
#include "engine/SheetDescription.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {

constexpr size_t kMaxSheetBytes = 16u << 20;

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The size is taken by seeking to the end, and it is checked before the buffer is resized, so
    // a failed tellg (-1) or an oversized file allocates nothing.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<size_t>(size) > kMaxSheetBytes) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    in.read(&out[0], size);
    return static_cast<bool>(in) || in.gcount() == size;
}

// A dot counts only after the last slash: "a/b.plist" becomes "a/b", while "a.b/c" is returned
// unchanged.
std::string withoutExtension(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    const size_t slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
    return name.substr(0, dot);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (loadedSheets_.count(plist) || failedSheets_.count(plist)) return;
    const std::string path = resolveAssetPath(plist);
    std::string text;
    if (path.empty() || !readWholeFile(path, text)) {
        log("sprite frames: no sheet \"%s\"", plist.c_str());
        failedSheets_.insert(plist);
        return;
    }
    SheetDescription sheet;
    std::string error;
    if (!parseSheetDescription(text, sheet, &error)) {
        log("sprite frames: sheet \"%s\" is broken: %s", plist.c_str(), error.c_str());
        failedSheets_.insert(plist);
        return;
    }
    addSheet(plist, sheet, path);
}

void SpriteFrameCache::addSheet(const std::string& plist, const SheetDescription& sheet, const std::string& plistPath) {
    // the texture sits next to the sheet; it is asked for by the sheet's own directory so that it
    // resolves to the same file (and texture) as a batch node naming it
    const std::string textureName =
        sheet.textureFileName.empty() ? withoutExtension(plist) + ".png" : directoryOf(plist) + sheet.textureFileName;
    Texture* texture = TextureCache::shared().addImage(textureName);
    // Second try, only for a texture the sheet names itself: look beside the resolved path of the
    // sheet instead of the name the caller gave.
    if (!texture && !sheet.textureFileName.empty()) {
        texture = TextureCache::shared().addImage(directoryOf(plistPath) + sheet.textureFileName);
    }
    if (!texture) {
        log("sprite frames: sheet \"%s\" has no texture \"%s\"", plist.c_str(), textureName.c_str());
        failedSheets_.insert(plist);
        return;
    }
    const Size limit = texture->getContentSize();
    for (const FrameDescription& d : sheet.frames) {
        // The first frame under a name wins. This also lets a sheet be added again after a partial
        // purge: surviving frames keep their identity and only the missing ones are created, so
        // generation_ need not change.
        if (frames_.count(d.name)) continue;  // kept while in use
        // the region in the sheet must lie inside the texture
        const float regionW = d.rotated ? d.rect.size.height : d.rect.size.width;
        const float regionH = d.rotated ? d.rect.size.width : d.rect.size.height;
        // A turned frame swaps its sides: a 40x20 one at x = 100 covers 20 across, so it just fits
        // a texture 120 wide. Half a point of slack is allowed.
        if (d.rect.origin.x + regionW > limit.width + 0.5f || d.rect.origin.y + regionH > limit.height + 0.5f) {
            log("sprite frames: frame \"%s\" of \"%s\" lies outside its texture", d.name.c_str(), plist.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, d.rect, d.rotated, d.offset, d.sourceSize);
        if (!frame) continue;
        frame->retain();
        frames_[d.name] = frame;
        frameSheet_[d.name] = plist;
    }
    // Reached even when single frames were skipped above, so a bad frame is not logged again on
    // every add.
    loadedSheets_.insert(plist);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

// A reference count of 1 means that only frames_ holds the frame. The sheet is looked up through
// the map key, so that must happen before the entry is erased. Removing one frame is enough to
// unmark the whole sheet as loaded.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->getReferenceCount() == 1) {
            auto sheet = frameSheet_.find(it->first);
            if (sheet != frameSheet_.end()) {
                loadedSheets_.erase(sheet->second);
                frameSheet_.erase(sheet);
            }
            it->second->release();
            it = frames_.erase(it);
            ++generation_;
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map is emptied before any frame is released, so a lookup made during the releases cannot
    // find a frame that is going away. Clearing failedSheets_ as well gives failed sheets another
    // try.
    std::map<std::string, SpriteFrame*> old;
    old.swap(frames_);
    ++generation_;
    for (auto& entry : old) entry.second->release();
    frameSheet_.clear();
    loadedSheets_.clear();
    failedSheets_.clear();
}

}  // namespace eng
