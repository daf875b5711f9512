#pragma once
// A picture on a texture: a rectangle of the sheet (points, origin top-left, y down), whether the
// region is stored turned, and how it sits inside the untrimmed picture.
//
// Rotated frames: the rect's size is the picture's own (unrotated) width and height; in the sheet
// the region is stored turned 90 degrees clockwise, so it covers rect.height x rect.width there,
// and picture point (x, y) (top-left origin, y down, picture height H) sits at region point
// (H - y, x).
// Offset: y up, the displacement of the trimmed region's centre from the untrimmed centre.
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Texture;

class SpriteFrame : public Ref {
public:
    // The texture is retained. A 0x0 rect is allowed and draws nothing.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    // The whole texture, untrimmed.
    static SpriteFrame* createWithTexture(Texture* texture);
    [[nodiscard]] bool init(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

    // Where the stored (trimmed) part lies inside the untrimmed picture: top-left origin, y down.
    Rect trimmedRect() const;
    // Texture coordinates of a point of the untrimmed picture (top-left origin, y down) that lies
    // in the trimmed part; rotation is taken into account.
    Vec2 textureCoordinate(Vec2 picturePoint) const;

protected:
    SpriteFrame() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    Texture* texture_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace eng
