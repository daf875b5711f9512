#pragma once
// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the
// centre along both, to fill the content (preferred) size. Cap insets give the centre part of
// the untrimmed picture (top-left origin, y down); by default it is the middle third each way.
// Anchor (0.5, 0.5) by default.
#include <string>

#include "engine/Node.h"

namespace eng {

class SpriteFrame;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // A picture file (through the texture cache); null and a log line when missing.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    [[nodiscard]] bool init() override;
    [[nodiscard]] bool initWithSpriteFrame(SpriteFrame* frame);
    ~Scale9Sprite() override;

    void setSpriteFrame(SpriteFrame* frame);
    void setPreferredSize(Size size) { setContentSize(size); }
    Rect getCapInsets() const;
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    Scale9Sprite() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    SpriteFrame* frame_ = nullptr;  // retained
    Rect capInsets_;
};

}  // namespace eng
