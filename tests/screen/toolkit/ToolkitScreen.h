#pragma once
// The headless game for the widget tests (see ScreenTest): an empty scene to put widgets on, over
// a blue clear colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TouchDispatcher.h"
#include "tests/fixtures/DrawnDigits.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/CDrawNumber.h"

namespace toolkittest {

class ToolkitScreen : public fixtures::ScreenTest {
protected:
    ToolkitScreen() : ScreenTest(eng::Color4B(40, 90, 140, 255)) {}

    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        profile().appSave.level = 1;
        scene_ = eng::Scene::create();
        harness().show(scene_);
    }

    static std::string text(unsigned id) { return CCResManager::shared()->GetText(id); }
    eng::Scene* scene() const { return scene_; }

    // A second finger, straight through the dispatcher.
    static void finger(int id, const char* phase, eng::Vec2 at = eng::Vec2()) {
        eng::TouchDispatcher& d = eng::TouchDispatcher::shared();
        const std::string p = phase;
        if (p == "down") d.touchBegan(id, at);
        else if (p == "move")
            d.touchMoved(id, at);
        else if (p == "up")
            d.touchEnded(id, at);
        else
            d.touchCancelled(id);
    }

    eng::Scene* scene_ = nullptr;  // the running scene the set-up showed
};

using fixtures::all;
using fixtures::collect;
using fixtures::digitsShown;
using fixtures::labelTexts;

// A full-window layer under everything that records the touches that reach it.
class TouchProbe : public eng::Layer {
public:
    static TouchProbe* create(int priority) {
        TouchProbe* probe = eng::makeAutoreleased<TouchProbe>();
        if (!probe) return nullptr;
        probe->setTouchMode(TouchMode::OneByOne);
        probe->setTouchPriority(priority);
        probe->setTouchEnabled(true);
        return probe;
    }
    bool touchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;

protected:
    TouchProbe() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};

// A target for menu handlers that counts its calls and keeps the last sender.
class HandlerProbe : public eng::Node {
public:
    static HandlerProbe* create() { return eng::makeAutoreleased<HandlerProbe>(); }
    void pressed(eng::Ref* sender) {
        ++calls;
        lastSender = sender;
    }
    void nodeDone(eng::Node* sender) { pressed(sender); }
    int calls = 0;
    eng::Ref* lastSender = nullptr;

protected:
    HandlerProbe() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};

}  // namespace toolkittest
