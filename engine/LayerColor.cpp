#include "engine/LayerColor.h"

#include "engine/Renderer.h"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!initWithColor(color)) return false;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0 || getOpacity() == 0) return;
    const Color3B c = getColor();
    const Color4B colour(c.r, c.g, c.b, getOpacity());
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i].pos = nodeToWorld.apply(corners[i]);
        quad[i].color = colour;
    }
    renderer.drawQuad(nullptr, quad);
}

}  // namespace eng
