/*
 * Draws nodes into an off-screen texture and shows it through a child sprite. A successful begin()
 * redirects the backend to the texture and sets drawing_, which render() requires and end() uses
 * to restore the earlier target exactly once. When the texture is not a render target, begin()
 * leaves drawing_ false and the drawing calls do nothing.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SdlRenderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* node = new RenderTexture();
    if (!node->initWithSize(width, height)) {
        // Deleting a half-initialised node works because the destructor checks texture_ and
        // drawing_ first.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    const Size points(static_cast<float>(width), static_cast<float>(height));
    SdlRenderer* backend = SdlRenderer::active();
    Texture* texture = nullptr;
    if (backend) {
        // as many pixels as the window gives the same number of points
        int outW = 0, outH = 0;
        backend->outputSize(outW, outH);
        const Size design = backend->designSize();
        // Pixels per design point on each axis: an output 1600 wide for a design width of 800
        // gives 2, so a width of 100 points becomes 200 pixels. An empty output or design size
        // falls back to 1.
        const float scaleX = outW > 0 && design.width > 0 ? outW / design.width : 1.0f;
        const float scaleY = outH > 0 && design.height > 0 ? outH / design.height : 1.0f;
        texture = Texture::createRenderTarget(std::max(1, static_cast<int>(std::lround(width * scaleX))),
                                              std::max(1, static_cast<int>(std::lround(height * scaleY))), points);
    }
    if (!texture) {
        // no backend to draw with: a blank picture of the right size
        std::vector<uint8_t> blank(static_cast<size_t>(width) * height * 4, 0);
        texture = Texture::createWithPixels(blank.data(), width, height);
        if (!texture) return false;
    }
    // This reference is the node's own, dropped in the destructor.
    texture->retain();
    texture_ = texture;
    sprite_ = Sprite::createWithTexture(texture);
    if (!sprite_) return false;
    setContentSize(points);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite_->setPosition(Vec2(points.width / 2, points.height / 2));
    addChild(sprite_);
    clear(0, 0, 0, 0);
    return true;
}

RenderTexture::~RenderTexture() {
    // An unfinished drawing is popped off the backend before the texture it targets is released.
    if (drawing_) end();
    if (texture_) texture_->release();
}

void RenderTexture::begin() {
    SdlRenderer* backend = SdlRenderer::active();
    if (drawing_ || !backend || !texture_->isRenderTarget()) return;
    // A refused push leaves drawing_ false, so a later end() cannot pop a target that was never
    // pushed.
    drawing_ = backend->pushTarget(texture_);
}

void RenderTexture::beginWithClear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    begin();
    if (drawing_) SdlRenderer::active()->clear(Color4B(r, g, b, a));
}

void RenderTexture::render(Node* node) {
    SdlRenderer* backend = SdlRenderer::active();
    if (!node || !drawing_ || !backend) return;
    Node* parent = node->getParent();
    // Starting from the parent's world transform puts the node where it appears on stage; a node
    // without a parent is drawn from the origin.
    node->visit(*backend, parent ? parent->nodeToWorldTransform() : Affine::identity());
}

void RenderTexture::end() {
    SdlRenderer* backend = SdlRenderer::active();
    if (!drawing_) return;
    drawing_ = false;
    if (backend) backend->popTarget();
}

void RenderTexture::clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Inside begin and end the target is already set, so it must stay pushed for the drawing that
    // follows; otherwise the clear opens and closes its own pair.
    if (drawing_) {
        SdlRenderer::active()->clear(Color4B(r, g, b, a));
        return;
    }
    begin();
    if (!drawing_) return;
    SdlRenderer::active()->clear(Color4B(r, g, b, a));
    end();
}

Image RenderTexture::readPixels() const {
    SdlRenderer* backend = SdlRenderer::active();
    if (!backend || !texture_->isRenderTarget()) return Image();
    return backend->readPixels(texture_);
}

}  // namespace eng
