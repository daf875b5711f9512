/*
 * Draws one sprite frame as up to nine quads. setSpriteFrame keeps a reference to the frame and
 * takes over its size; draw then cuts both axes into three with slices, using the cap insets, and
 * maps each cell from picture space to the node's content size. Cells are cut to the trimmed part
 * of the picture, so borders missing from the sheet still take up their space. A node made by the
 * plain create draws nothing until it is given a frame.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {

// Splits [0, source] at the caps and maps it onto [0, target]; caps shrink together when the
// target is too small for both.
void slices(float source, float capLow, float capHigh, float target, float src[4], float dst[4]) {
    src[0] = 0;
    src[1] = capLow;
    src[2] = source - capHigh;
    src[3] = source;
    float low = capLow, high = capHigh;
    // A source of 90 with caps of 30 is cut at 0, 30, 60 and 90. On a target of 300 the cuts land
    // at 0, 30, 270 and 300; on 40 the caps scale by 2/3 to 20 each and the centre has no width.
    if (low + high > target && low + high > 0) {
        const float k = target / (low + high);
        low *= k;
        high *= k;
    }
    dst[0] = 0;
    dst[1] = low;
    dst[2] = target - high;
    dst[3] = target;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() { return makeAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture) {
        log("nine-slice: no picture \"%s\"", file.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Scale9Sprite* sprite = create();
    if (!sprite) return nullptr;
    sprite->setSpriteFrame(frame);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("nine-slice: no frame \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

Scale9Sprite::~Scale9Sprite() {
    if (frame_) frame_->release();
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || frame == frame_) return;
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    // Replaces an earlier preferred size, so set that after the frame. Setting the same frame
    // again returns above and keeps the size.
    setContentSize(frame->getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size(); }

Rect Scale9Sprite::getCapInsets() const {
    // Both sides must be positive for the insets to count. Otherwise a 90 x 60 picture gets the
    // rect (30, 20, 30, 20).
    if (capInsets_.size.width > 0 && capInsets_.size.height > 0) return capInsets_;
    const Size s = getOriginalSize();
    return Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3);
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!frame_ || !frame_->getTexture()) return;
    const Size original = frame_->getOriginalSize();
    const Size content = getContentSize();
    const Rect trimmed = frame_->trimmedRect();
    if (original.width <= 0 || original.height <= 0 || trimmed.size.width <= 0 || trimmed.size.height <= 0) return;
    const Rect caps = getCapInsets();
    float sx[4], dx[4], sy[4], dy[4];  // picture space (y down) -> content (y down)
    slices(original.width, caps.minX(), original.width - caps.maxX(), content.width, sx, dx);
    slices(original.height, caps.minY(), original.height - caps.maxY(), content.height, sy, dy);
    const Color3B c = getColor();
    const Color4B colour(c.r, c.g, c.b, getOpacity());
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // the cell in picture space, cut to the part the sheet stores
            const float x0 = std::max(sx[col], trimmed.minX()), x1 = std::min(sx[col + 1], trimmed.maxX());
            const float y0 = std::max(sy[row], trimmed.minY()), y1 = std::min(sy[row + 1], trimmed.maxY());
            // Past this check the cell has a positive width and height, so the divisions below
            // cannot be by zero.
            if (x1 <= x0 || y1 <= y0) continue;
            const float cellW = sx[col + 1] - sx[col], cellH = sy[row + 1] - sy[row];
            auto mapX = [&](float x) { return dx[col] + (x - sx[col]) * (dx[col + 1] - dx[col]) / cellW; };
            auto mapY = [&](float y) { return dy[row] + (y - sy[row]) * (dy[row + 1] - dy[row]) / cellH; };
            const Vec2 picture[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
            Vertex quad[4];
            for (int i = 0; i < 4; ++i) {
                // Picture space runs down and node space runs up, hence the flip. The uv comes
                // from the unscaled picture point, so only the position is stretched.
                const Vec2 local(mapX(picture[i].x), content.height - mapY(picture[i].y));
                quad[i].pos = nodeToWorld.apply(local);
                quad[i].uv = frame_->textureCoordinate(picture[i]);
                quad[i].color = colour;
            }
            renderer.drawQuad(frame_->getTexture(), quad);
        }
    }
}

}  // namespace eng
