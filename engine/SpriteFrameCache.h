#pragma once
// Sprite frames by name, loaded from property-list sheets. Adding a sheet that is already loaded
// costs one lookup, so callers may add the sheet before every frame lookup.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class SpriteFrame;
struct SheetDescription;

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    ~SpriteFrameCache();

    // Loads the frames of a ".plist" sheet (the texture named in its metadata, else the same name
    // with ".png", next to the sheet). A missing or broken sheet logs once and adds nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    // Null when absent.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // Drops the frames that only the cache still holds; their sheets load again on the next add.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t count() const { return frames_.size(); }
    // Changes whenever a frame leaves the cache or is replaced: a frame found under a name stays
    // the one for that name while this stays the same.
    unsigned long generation() const { return generation_; }

private:
    SpriteFrameCache() = default;
    void addSheet(const std::string& plist, const SheetDescription& sheet, const std::string& plistPath);

    std::map<std::string, SpriteFrame*> frames_;     // retained
    std::map<std::string, std::string> frameSheet_;  // frame name -> sheet it came from
    std::set<std::string> loadedSheets_;             // sheets whose frames are all here
    std::set<std::string> failedSheets_;             // reported once, not retried
    unsigned long generation_ = 0;
};

}  // namespace eng
