#pragma once
// A layer filled with one colour; its alpha is the node's opacity. Window-sized at (0,0) unless a
// size is given. Subclasses (modal panels) override init and the touch handlers as for any layer.
#include "engine/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    [[nodiscard]] virtual bool initWithColor(const Color4B& color);
    [[nodiscard]] virtual bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    LayerColor() = default;
};

}  // namespace eng
