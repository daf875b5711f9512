#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::shared().getWinSize());
    return true;
}

Layer::~Layer() {
    TouchDispatcher::shared().removeDelegate(this);
    KeypadDispatcher::shared().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == TouchMode::OneByOne)
        TouchDispatcher::shared().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    else
        TouchDispatcher::shared().addStandardDelegate(this, touchPriority_);
}

void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) KeypadDispatcher::shared().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::shared().removeDelegate(this);
    KeypadDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) registerWithTouchDispatcher();
    else
        TouchDispatcher::shared().removeDelegate(this);
}

void Layer::reregisterTouches() {
    if (!touchEnabled_ || !isRunning()) return;
    TouchDispatcher::shared().removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    // Moved in place, so a touch the layer holds stays its own.
    if (touchEnabled_ && isRunning()) TouchDispatcher::shared().setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregisterTouches();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) KeypadDispatcher::shared().addDelegate(this);
    else
        KeypadDispatcher::shared().removeDelegate(this);
}

}  // namespace eng
