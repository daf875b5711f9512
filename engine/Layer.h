#pragma once
// A full-window node that can take touches and keys. Its origin is the bottom-left corner (the
// anchor is ignored for position) and its size is the window's.
//
// Touches: setTouchEnabled(true) registers the layer while it is on stage, through the virtual
// registerWithTouchDispatcher(): as a standard (set-based) handler by default, or as a targeted
// handler with the layer's priority and swallow flag in TouchMode::OneByOne. Keys:
// setKeypadEnabled(true) registers keyBackClicked/keyMenuClicked while on stage. Both are
// withdrawn when the layer leaves the stage.
#include "engine/KeypadDelegate.h"
#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace eng {

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    [[nodiscard]] bool init() override;
    ~Layer() override;

    void onEnter() override;
    void onExit() override;

    // --- touches
    virtual void setTouchEnabled(bool enabled);
    void setTouchMode(TouchMode mode);
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // Whether a claimed touch is kept from lower handlers (targeted mode; default true).
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Called on entering the stage with touches enabled, and when they are enabled on stage.
    virtual void registerWithTouchDispatcher();

    // --- keys
    virtual void setKeypadEnabled(bool enabled);

protected:
    Layer() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    void reregisterTouches();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
};

}  // namespace eng
