#pragma once
// A parent for sprites that share one texture. It draws its children like any node; the drawing
// backend joins their triangles when they follow each other on the same texture.
#include <string>

#include "engine/Node.h"

namespace eng {

class Texture;

class SpriteBatchNode : public Node {
public:
    // The texture of a picture file (through the texture cache); null and a log line when missing.
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture* texture, unsigned capacity = 29);
    [[nodiscard]] bool initWithFile(const std::string& file, unsigned capacity);
    [[nodiscard]] bool initWithTexture(Texture* texture, unsigned capacity);
    ~SpriteBatchNode() override;

    Texture* getTexture() const { return texture_; }

protected:
    SpriteBatchNode() = default;

private:
    Texture* texture_ = nullptr;  // retained
};

}  // namespace eng
