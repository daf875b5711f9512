/*
 * Creates an edit box with picture backgrounds and registers it for touches at its own priority.
 * The normal background goes into the engine's initialisation, while the other two are set
 * afterwards and only if their frames exist.
 */
#include "toolkit/CCMyEditBox.h"

#include "core/CCImageManager.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TouchDispatcher.h"

namespace {

eng::Scale9Sprite* backgroundOf(int imageId) {
    // Negative numbers mean that no picture is wanted, as the defaults of create do.
    if (imageId < 0) return nullptr;
    eng::SpriteFrame* frame = CCImageManager::shared()->GetCCFrameById(imageId);
    return frame ? eng::Scale9Sprite::createWithSpriteFrame(frame) : nullptr;
}

}  // namespace

CCMyEditBox* CCMyEditBox::create(int priority, eng::Size size, int normalId, int highlightedId, int disabledId) {
    CCMyEditBox* box = new CCMyEditBox();
    // Not yet autoreleased, so a failed box has to be deleted here.
    if (!box->init(priority, size, backgroundOf(normalId))) {
        delete box;
        return nullptr;
    }
    if (eng::Scale9Sprite* pressed = backgroundOf(highlightedId))
        box->setBackgroundSpriteForState(pressed, State::HIGHLIGHTED);
    if (eng::Scale9Sprite* disabled = backgroundOf(disabledId))
        box->setBackgroundSpriteForState(disabled, State::DISABLED);
    box->autorelease();
    return box;
}

bool CCMyEditBox::init(int priority_, eng::Size size, eng::Scale9Sprite* background) {
    // Stored before the engine's init, so that a registration during it would already use this
    // priority.
    priority = priority_;
    if (!initWithSizeAndBackgroundSprite(size, background)) return false;
    setTouchPriority(priority_);
    return true;
}

void CCMyEditBox::registerWithTouchDispatcher() {
    eng::TouchDispatcher::shared().addTargetedDelegate(this, priority, true);
}

void CCMyEditBox::setPosition(eng::Vec2 p) { eng::EditBox::setPosition(p); }
