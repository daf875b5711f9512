/*
 * Gives overlays their touch registration, their window size and a result reported on leaving. A
 * user sets the callback, the layer sets isOk while it is open, and onExit passes that value on.
 */
#include "toolkit/CCMyLayer.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

CCMyLayer* CCMyLayer::create(int priority) { return eng::makeAutoreleased<CCMyLayer>(priority); }

bool CCMyLayer::init(int priority_) {
    if (!eng::Layer::init()) return false;
    priority = priority_;
    scriptExitHandler = 0;
    exitTarget = nullptr;
    exitCallback_ = nullptr;
    winSize = eng::Director::shared().getWinSize();
    // Leaving without a call of SetIsOk(true) therefore reports false.
    isOk = false;
    return true;
}

// In a destructor the call reaches this class's version, not an override.
CCMyLayer::~CCMyLayer() { unregisterScriptExitHandler(); }

void CCMyLayer::registerWithTouchDispatcher() {
    eng::TouchDispatcher::shared().addTargetedDelegate(this, priority, true);
}

void CCMyLayer::onExit() {
    eng::Layer::onExit();
    scriptEntryIds.clear();
    if (exitTarget && exitCallback_) {
        // Keeps the target alive through its own callback, which might drop the last other
        // reference to it.
        eng::RefGuard<eng::Ref> keep(exitTarget);
        (exitTarget->*exitCallback_)(isOk);
    }
}

void CCMyLayer::registerScriptExitHandler(int handler) {
    unregisterScriptExitHandler();
    scriptExitHandler = handler;
}

void CCMyLayer::unregisterScriptExitHandler() { scriptExitHandler = 0; }

void CCMyLayer::SetExitCallBack(eng::Ref* target, ExitCallback callback) {
    exitTarget = target;
    exitCallback_ = callback;
}

void CCMyLayer::UnSetExitCallBack() {
    exitTarget = nullptr;
    exitCallback_ = nullptr;
}

void CCMyLayer::removeSelf() { removeFromParentAndCleanup(true); }

void CCMyLayer::DelMyScheduleScriptEntryID(unsigned id) {
    auto it = std::find(scriptEntryIds.begin(), scriptEntryIds.end(), id);
    // An unknown id is ignored.
    if (it != scriptEntryIds.end()) scriptEntryIds.erase(it);
}
