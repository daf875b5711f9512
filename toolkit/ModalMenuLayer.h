#pragma once
// A modal layer that takes every touch and hands it to its own menu, so nothing below reacts
// while it is up. Base is the layer it is made of (eng::Layer, eng::LayerColor).
//
// On stage it is a targeted, swallowing touch handler at the priority given to its constructor,
// registered after its children have entered. A touch that begins while none is tracked goes to
// the menu's touch-begin handler, and touchTracked takes the answer (true when it began on an
// item); the moves, the end and a cancel of that touch then go to the menu, and the end or cancel
// clears touchTracked. Other fingers are claimed and ignored. A cancelled touch, or the layer
// leaving the stage, releases the held item without activating it, so the menu stays usable.
#include "engine/Menu.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

template <class Base>
class ModalMenuLayer : public Base {
public:
    void onEnter() override {
        Base::onEnter();
        eng::TouchDispatcher::shared().addTargetedDelegate(this, modalPriority_, true);
    }
    void onExit() override {
        eng::TouchDispatcher::shared().removeDelegate(this);
        touchTracked = false;
        Base::onExit();
    }
    bool touchBegan(eng::Touch* touch) override {
        if (!touchTracked && menu) {
            touchTracked = menu->touchBegan(touch);
            trackedTouchId = touch->getId();
        }
        return true;
    }
    void touchMoved(eng::Touch* touch) override {
        if (touchTracked && touch->getId() == trackedTouchId) menu->touchMoved(touch);
    }
    void touchEnded(eng::Touch* touch) override { forwardEnd(touch, false); }
    void touchCancelled(eng::Touch* touch) override { forwardEnd(touch, true); }

    bool isTouchTracked() const { return touchTracked; }
    eng::Menu* getMenu() const { return menu; }

protected:
    explicit ModalMenuLayer(int priority) : modalPriority_(priority) {}

    eng::Menu* menu = nullptr;  // child, set by the subclass; the layer feeds it its touches
    bool touchTracked = false;
    int trackedTouchId = 0;

private:
    void forwardEnd(eng::Touch* touch, bool cancelled) {
        if (!touchTracked || touch->getId() != trackedTouchId) return;
        touchTracked = false;
        // A press may remove this layer: both stay alive until the menu is done.
        eng::RefGuard<ModalMenuLayer> self(this);
        eng::RefGuard<eng::Menu> keep(menu);
        if (cancelled) menu->touchCancelled(touch);
        else
            menu->touchEnded(touch);
    }

    const int modalPriority_;
};
