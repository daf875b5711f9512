#pragma once
// A textured rectangle: a whole texture, part of one, or a sprite frame of a sheet. Its content
// size is the frame's untrimmed size; the stored (trimmed) part is drawn at the frame's offset.
// Anchor (0.5, 0.5) by default.
#include <string>

#include "engine/Node.h"

namespace eng {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    // An empty sprite: no texture, draws nothing.
    static Sprite* create();
    // A picture file (through the texture cache); null and a log line when it is missing.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the frame cache; null and a log line when it is absent.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    [[nodiscard]] bool init() override;
    [[nodiscard]] bool initWithTexture(Texture* texture, const Rect& rect);
    [[nodiscard]] bool initWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    // --- picture
    // Shows the frame: content size becomes its untrimmed size. A null frame is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The frame shown (null for an empty sprite); a new frame for a texture sprite.
    SpriteFrame* displayFrame() const;
    Texture* getTexture() const;

    // --- mirroring about the content's centre
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    Sprite() = default;
    // Shows nothing (an empty sprite); the content size is kept.
    void clearDisplayFrame();
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    SpriteFrame* frame_ = nullptr;  // retained
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
