#pragma once
// A picture drawn from nodes on demand (a snapshot): begin, render nodes, end. Its sprite shows the
// result the right way up, centred on this node. Drawing happens at once, so it also works while
// the director's animation is stopped. With no drawing backend the picture stays blank.
#include "engine/Node.h"

namespace eng {

class Sprite;
class Texture;
class Image;

class RenderTexture : public Node {
public:
    // A target of width x height design points.
    static RenderTexture* create(int width, int height);
    [[nodiscard]] bool initWithSize(int width, int height);
    ~RenderTexture() override;

    // Starts drawing into the picture (keeping what is there), or after clearing it.
    void begin();
    void beginWithClear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Draws a node (and its subtree) as it stands on stage, between begin and end.
    void render(Node* node);
    // Back to drawing where drawing went before begin.
    void end();
    // Clears the picture (outside begin / end too).
    void clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    Sprite* getSprite() const { return sprite_; }
    Texture* getTexture() const { return texture_; }
    // The picture's pixels (top row first); empty with no backend.
    Image readPixels() const;

protected:
    RenderTexture() = default;

private:
    Texture* texture_ = nullptr;  // retained
    Sprite* sprite_ = nullptr;    // a child
    bool drawing_ = false;
};

}  // namespace eng
