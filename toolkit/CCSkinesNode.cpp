/*
 * Shows one attachment of a skeleton slot through a single child sprite. The node itself carries
 * the attachment's position and rotation while the sprite carries its scale, colour and opacity.
 * SetSkinDisplay changes the picture and then applies that placement, and drawing happens only in
 * the visit that names a slot index.
 */
#include "toolkit/CCSkinesNode.h"

#include "core/CCImageManager.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

CCSkinesNode* CCSkinesNode::create(const stuSkinsExp* slot, int index) {
    return eng::makeAutoreleased<CCSkinesNode>(slot, index);
}

CCSkinesNode::~CCSkinesNode() {
    if (firstFrame_) firstFrame_->release();
    for (eng::SpriteFrame* f : moreFrames_)
        if (f) f->release();
}

bool CCSkinesNode::init(const stuSkinsExp* slot, int index) {
    if (!eng::Node::init() || !slot) return false;
    skinExp = slot;
    // The first attachment has its own field, so the vector is one shorter than the attachment
    // list and attachment 3 sits at index 2.
    if (slot->displayCount() > 1) moreFrames_.assign(static_cast<size_t>(slot->displayCount() - 1), nullptr);
    curDisplay = -1;
    name = slot->name;
    sprite = eng::Sprite::create();
    if (!sprite) return false;
    // SetSkinDisplay reads skinExp and moreFrames_ and changes the sprite, so all three must be
    // set before this call.
    SetSkinDisplay(slot->defaultDisplay);
    addChild(sprite);
    slotIndex = index;
    return true;
}

// Empty, so that an ordinary walk over the child nodes does not draw the slot outside its turn in
// the slot order.
void CCSkinesNode::visit(eng::Renderer&, const eng::Affine&) {}

void CCSkinesNode::visit(int index, eng::Renderer& renderer, const eng::Affine& parentToWorld, uint8_t opacity) {
    if (!isVisible() || index != slotIndex) return;
    if (opacity == 255) {
        eng::Node::visit(renderer, parentToWorld);
        return;
    }
    // The slot's own opacity (an animation may set it) is put back once drawn.
    const uint8_t own = sprite->getOpacity();
    // The two opacities multiply: an own value of 200 drawn at 128 gives 25600 / 255, cut to 100.
    sprite->setOpacity(static_cast<uint8_t>(own * opacity / 255));
    eng::Node::visit(renderer, parentToWorld);
    sprite->setOpacity(own);
}

void CCSkinesNode::SetSkinDisplay(int index) {
    // An index outside the attachment list is treated as -1 and hides the picture.
    if (index < -1 || index >= skinExp->displayCount()) index = -1;
    curDisplay = index;
    sprite->setVisible(true);
    if (index == -1) {
        sprite->setVisible(false);
        return;
    }
    eng::SpriteFrame* frame = frameOf(index);
    if (frame) sprite->setDisplayFrame(frame);
    else
        sprite->setVisible(false);  // a picture that is not in the image table shows nothing
    defaultSkinDisplay();
}

eng::SpriteFrame* CCSkinesNode::frameOf(int display) {
    // A reference to the cache entry, so the lookup below fills it in place. The display must
    // already be in range.
    eng::SpriteFrame*& frame = display == 0 ? firstFrame_ : moreFrames_[static_cast<size_t>(display - 1)];
    if (!frame) {
        frame = CCImageManager::shared()->GetCCFrameById(skinExp->displays[static_cast<size_t>(display)].imageId);
        if (frame) frame->retain();
    }
    return frame;
}

void CCSkinesNode::defaultSkinDisplay() {
    if (curDisplay < 0 || curDisplay >= skinExp->displayCount()) return;
    const stuSkinDisplayExp& d = skinExp->displays[curDisplay];
    setRotation(d.rotation);
    setPosition(d.x, d.y);
    sprite->setScaleX(d.scaleX);
    sprite->setScaleY(d.scaleY);
}

// When the default attachment is -1 the sprite is hidden and the node keeps the position and
// rotation it had.
void CCSkinesNode::defaultState() {
    SetSkinDisplay(skinExp->defaultDisplay);
    sprite->setColor(eng::Color3B::white());
    sprite->setOpacity(255);
    defaultSkinDisplay();
}

void CCSkinesNode::MyStop() { stopAllActions(); }
