#pragma once
// The tile definitions of the resource pack (data file 4): the tile size, the static tiles that
// segments are drawn from and the animated tiles that only stand for a static one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct stuTileDef_tag {    // 12 bytes in the file
    uint32_t imageId = 0;  // image-table number the tile is cut from
    int16_t kind = 0;      // 0: drawn; any other value: not drawn
    uint16_t flags = 0;    // 0x0f collision bits, 0x10 mirror x, 0x20 mirror y, 0x40 collision bit 0x10
    uint16_t srcX = 0;     // left of the tile square in its image, points
    uint16_t srcY = 0;     // top of the tile square in its image, points, y down
};

struct stuAnimTileDef_tag {  // 68 bytes in the file; only these two fields are read
    uint16_t kind = 0;       // 2: stands for the static tile staticIndex
    uint16_t staticIndex = 0;
};

class TileDefs {
public:
    static constexpr size_t kHeadSize = 16;
    static constexpr size_t kStaticSize = 12;
    static constexpr size_t kAnimSize = 68;
    static constexpr uint16_t kFlagMirrorX = 0x10;
    static constexpr uint16_t kFlagMirrorY = 0x20;

    // Reads data file 4. Fails (with a reason) when the file is shorter than its counts say.
    [[nodiscard]] bool parse(const uint8_t* data, size_t size, std::string* error = nullptr);

    uint16_t tileSize() const { return tileSize_; }
    int staticTileCount() const { return static_cast<int>(staticDefs_.size()); }
    int animTileCount() const { return static_cast<int>(animDefs_.size()); }
    const std::vector<stuTileDef_tag>& staticDefs() const { return staticDefs_; }

    // The static tile a cell value draws, or null (empty, animated, out of range, or kind != 0).
    const stuTileDef_tag* drawnTile(int cell) const;
    // The static tile whose collision bits a cell value contributes, or null.
    const stuTileDef_tag* collisionTile(int cell) const;
    // The collision word of a tile's flags: bits 0x1..0x8 as they are, 0x10 for flag 0x40.
    static uint16_t collisionBits(uint16_t flags);

private:
    uint16_t tileSize_ = 0;
    std::vector<stuTileDef_tag> staticDefs_;
    std::vector<stuAnimTileDef_tag> animDefs_;
};
