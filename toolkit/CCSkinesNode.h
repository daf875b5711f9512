#pragma once
// One slot of a skeleton: a sprite that shows one of the slot's attachments.
#include <vector>

#include "toolkit/CCBonesNode.h"

namespace eng {
class Sprite;
class SpriteFrame;
}  // namespace eng

class CCSkinesNode : public CCBonesNode {
public:
    static CCSkinesNode* create(const stuSkinsExp* slot, int index);
    [[nodiscard]] virtual bool init(const stuSkinsExp* slot, int index);
    ~CCSkinesNode() override;

    void visit(eng::Renderer& renderer, const eng::Affine& parentToWorld) override;
    void visit(int slotIndex, eng::Renderer& renderer, const eng::Affine& parentToWorld) override;
    void defaultState() override;
    void MyStop() override;

    // Shows attachment index (-1 hides the picture and leaves the slot's transform).
    void SetSkinDisplay(int index);
    // Applies the current attachment's position, rotation and scale.
    void defaultSkinDisplay();

    eng::Sprite* getSprite() const { return sprite; }
    int getCurDisplay() const { return curDisplay; }

protected:
    using CCBonesNode::init;
    // The picture of an attachment, looked up once and kept while the slot lives; null when the
    // image table does not have it.
    eng::SpriteFrame* frameOf(int display);

    const stuSkinsExp* skinExp = nullptr;  // owned by the skeleton manager
    int curDisplay = -1;
    int slotIndex = 0;
    eng::Sprite* sprite = nullptr;  // the only child
    // by attachment, retained, null until looked up: the first here, the others in moreFrames_
    eng::SpriteFrame* firstFrame_ = nullptr;
    std::vector<eng::SpriteFrame*> moreFrames_;
};
