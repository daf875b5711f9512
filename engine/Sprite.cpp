/*
 * Shows one sprite frame as a textured quad. The create functions look up a texture or a frame and
 * go through makeSprite, and a bare texture is wrapped in a frame of its own, so setDisplayFrame
 * and draw deal with nothing but frames. The sprite retains the current frame and takes its
 * content size from it; without a frame it draws nothing.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {

// Makes a sprite and runs initialise on it, returning null if that fails. The extra retain keeps
// the sprite alive through initialise and is given back on both paths, so the caller receives an
// autoreleased object.
template <class F>
Sprite* makeSprite(F&& initialise) {
    Sprite* sprite = Sprite::create();
    if (!sprite) return nullptr;
    sprite->retain();
    const bool ok = initialise(sprite);
    if (!ok) {
        sprite->release();  // still held by the pool; freed at its drain
        return nullptr;
    }
    sprite->release();
    return sprite;
}

}  // namespace

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture) {
        log("sprite: no picture \"%s\"", file.c_str());
        return nullptr;
    }
    return createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture) {
        log("sprite: no picture \"%s\"", file.c_str());
        return nullptr;
    }
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    return createWithTexture(texture, Rect(0, 0, size.width, size.height));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("sprite: no frame \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    if (!Node::init()) return false;
    // Positions and turns a sprite about its middle.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return false;
    // Unrotated, with no offset and an original size equal to the rectangle: a frame with nothing
    // trimmed.
    SpriteFrame* frame = SpriteFrame::create(texture, rect, false, Vec2(), rect.size);
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

Sprite::~Sprite() {
    if (frame_) frame_->release();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame || frame == frame_) return;
    // The new frame is retained before the old one is let go, so releasing the old one cannot take
    // the new one with it.
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    // The untrimmed size, so frames trimmed differently from the same picture size keep the anchor
    // in place.
    setContentSize(frame->getOriginalSize());
}

// The content size stays as the last frame left it.
void Sprite::clearDisplayFrame() {
    if (frame_) frame_->release();
    frame_ = nullptr;
}

// Two separate frame objects count as the same when texture, rectangle, rotation and offset all
// match; the original size is not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame || !frame_) return false;
    return frame == frame_ || (frame->getTexture() == frame_->getTexture() && frame->getRect() == frame_->getRect() &&
                               frame->isRotated() == frame_->isRotated() && frame->getOffset() == frame_->getOffset());
}

// Borrowed: the sprite gives up its own reference when another frame is set, so retain the result
// to keep it longer.
SpriteFrame* Sprite::displayFrame() const { return frame_; }

Texture* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!frame_ || !frame_->getTexture()) return;
    const Rect trimmed = frame_->trimmedRect();  // picture space, y down
    if (trimmed.size.width <= 0 || trimmed.size.height <= 0) return;
    const Size content = getContentSize();
    const float height = frame_->getOriginalSize().height;
    // the picture's corners in picture space (y down), bottom-left first, anticlockwise
    const Vec2 picture[4] = {{trimmed.minX(), trimmed.maxY()},
                             {trimmed.maxX(), trimmed.maxY()},
                             {trimmed.maxX(), trimmed.minY()},
                             {trimmed.minX(), trimmed.minY()}};
    const Color3B c = getColor();
    const Color4B colour(c.r, c.g, c.b, getOpacity());
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        float x = picture[i].x;
        // In a picture 40 high, a corner 30 below the top lies 10 above the bottom.
        float y = height - picture[i].y;  // to y up
        // Mirrors within the whole content box, not the trimmed part, so an off-centre part
        // changes sides: at width 100, a part from 25 to 85 lands between 15 and 75.
        if (flipX_) x = content.width - x;
        if (flipY_) y = content.height - y;
        quad[i].pos = nodeToWorld.apply(Vec2(x, y));
        // Taken from the unflipped corner, so the texels travel with their corners and the picture
        // itself is mirrored.
        quad[i].uv = frame_->textureCoordinate(picture[i]);
        quad[i].color = colour;
    }
    renderer.drawQuad(frame_->getTexture(), quad);
}

}  // namespace eng
