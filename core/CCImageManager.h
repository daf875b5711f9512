#pragma once
// Pictures by image number: the image table (data file 2) maps a number to a frame of a sprite
// sheet, and the sheet is loaded into the engine's frame cache on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "core/logic/ImageTable.h"
#include "engine/Geometry.h"

namespace eng {
class Sprite;
class SpriteFrame;
}  // namespace eng

class CCImageManager {
public:
    static constexpr unsigned long kDataFile = 2;

    CCImageManager() = default;
    CCImageManager(const CCImageManager&) = delete;
    CCImageManager& operator=(const CCImageManager&) = delete;

    // The manager the definitions singleton owns.
    static CCImageManager* shared();

    // Reads data file 2; 0 (and empty tables) when the pack has none, else 1.
    int Reload();
    // The same from file bytes (tests, tools).
    int ReloadFrom(const uint8_t* data, size_t size);

    int GetImageIndexById(int32_t id) const { return table_.imageIndex(id); }
    int GetGroupIndexById(int32_t id) const { return table_.groupIndex(id); }
    // The frame name, after making sure its sheet is loaded; null when the image or its sheet is
    // not in the table.
    const char* GetImageNameById(int32_t id) const;
    eng::SpriteFrame* GetCCFrameById(int32_t id) const;
    eng::Sprite* GetCCSpriteById(int32_t id) const;
    int32_t GetGroupIdByImageId(int32_t id) const;
    // "<sheet>.png" of the group, or empty when the group is absent.
    std::string GetGroupNameById(int32_t groupId) const;
    // A frame showing the sub-rectangle rect (points of the untrimmed picture, top-left origin,
    // y down) of the image; its size is always rect's size.
    eng::SpriteFrame* GetCCFrameByIdRect(int32_t id, eng::Rect rect) const;
    eng::Sprite* GetCCSpriteByIdRect(int32_t id, eng::Rect rect) const;
    // Drops the frames and textures nothing uses.
    void CleanMem();

    int groupCount() const { return static_cast<int>(table_.groups.size()); }
    int imageCount() const { return static_cast<int>(table_.images.size()); }
    const ImageTable& table() const { return table_; }

private:
    // The frame name of the image after making sure its sheet is loaded; null as above.
    const std::string* frameNameOf(int32_t id) const;

    ImageTable table_;
    std::vector<std::string> sheetFiles_;  // "<sheet>.plist" by group index
    // Frames found, by image index, while the frame cache's generation is framesGeneration_.
    mutable std::vector<eng::SpriteFrame*> frames_;
    mutable unsigned long framesGeneration_ = 0;
};
