#pragma once
// What a touch handler answers. Targeted handlers get one touch at a time and claim it by
// returning true from touchBegan; standard handlers get the touches no targeted handler
// swallowed, as a list. An object registered with the dispatcher that is also a Ref is retained
// across each call made to it.
#include "engine/Touch.h"

namespace eng {

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // targeted
    virtual bool touchBegan(Touch* touch) {
        (void)touch;
        return false;
    }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }

    // standard (set-based)
    virtual void touchesBegan(const TouchList& touches) { (void)touches; }
    virtual void touchesMoved(const TouchList& touches) { (void)touches; }
    virtual void touchesEnded(const TouchList& touches) { (void)touches; }
    virtual void touchesCancelled(const TouchList& touches) { (void)touches; }
};

}  // namespace eng
