/*
 * Holds one trimmed region of a retained texture and converts points of the untrimmed picture into
 * texture coordinates, going through the trimmed rectangle.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    return makeAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    return create(texture, Rect(0, 0, size.width, size.height), false, Vec2(), size);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    // Zero width or height passes; only negative sizes and a null texture are refused, before
    // anything is retained.
    if (!texture || rect.size.width < 0 || rect.size.height < 0) return false;
    texture->retain();
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

// The offset is y up while the result is y down, hence the minus on offset_.y. An original of
// 100x80 with a 40x20 rect and offset (10, 5) gives x = 50 + 10 - 20 = 40 and y = 40 - 5 - 10 =
// 25.
Rect SpriteFrame::trimmedRect() const {
    const float w = rect_.size.width, h = rect_.size.height;
    return Rect(originalSize_.width / 2 + offset_.x - w / 2, originalSize_.height / 2 - offset_.y - h / 2, w, h);
}

Vec2 SpriteFrame::textureCoordinate(Vec2 picturePoint) const {
    const Rect trimmed = trimmedRect();
    const float lx = picturePoint.x - trimmed.origin.x;
    const float ly = picturePoint.y - trimmed.origin.y;
    // a rotated region holds picture point (lx, ly) at (height - ly, lx)
    const float sx = rotated_ ? rect_.origin.x + rect_.size.height - ly : rect_.origin.x + lx;
    const float sy = rotated_ ? rect_.origin.y + lx : rect_.origin.y + ly;
    const Size size = texture_ ? texture_->getContentSize() : Size(1, 1);
    // Dividing by the texture's size gives fractions of it; a zero dimension yields 0 rather than
    // a division by zero.
    return Vec2(size.width > 0 ? sx / size.width : 0, size.height > 0 ? sy / size.height : 0);
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

}  // namespace eng
