#pragma once
// The headless game for the widget tests: the built content loaded into the managers, a fresh
// profile in a temporary data directory, and an empty scene to put widgets on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/GameOnContent.h"
#include "fixtures/NodeSearch.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/SingleTon.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/testing/TestHarness.h"
#include "toolkit/CDrawNumber.h"

namespace toolkittest {

class ToolkitScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<fixtures::GameOnContent>(eng::Color4B(40, 90, 140, 255));
        ASSERT_TRUE(game_->ok());
        harness_ = &game_->harness();
        profile().appSave.level = 1;
        scene_ = eng::Scene::create();
        harness_->show(scene_);
    }
    void TearDown() override {
        harness_ = nullptr;
        game_.reset();
    }

    static CCTotalManager& profile() { return *CCTotalManager::shared(); }
    static std::string text(unsigned id) { return CCResManager::shared()->GetText(id); }
    eng::Scene* scene() const { return scene_; }
    eng::testing::TestHarness& harness() { return *harness_; }

    void screenshot(const std::string& name) {
        const std::string dir = std::string(KWED_BINARY_DIR) + "/screenshots/";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness_->saveScreenshot(dir + name + ".png"));
    }

    // A second finger, straight through the dispatcher.
    static void finger(int id, const char* phase, eng::Vec2 at = eng::Vec2()) {
        eng::TouchDispatcher& d = eng::TouchDispatcher::shared();
        const std::string p = phase;
        if (p == "down") d.touchBegan(id, at);
        else if (p == "move") d.touchMoved(id, at);
        else if (p == "up") d.touchEnded(id, at);
        else d.touchCancelled(id);
    }

    std::unique_ptr<fixtures::GameOnContent> game_;
    eng::testing::TestHarness* harness_ = nullptr;  // the game's
    eng::Scene* scene_ = nullptr;
};

using fixtures::all;
using fixtures::collect;

inline std::vector<std::string> labelTexts(eng::Node* root) {
    std::vector<std::string> texts;
    for (eng::Label* label : all<eng::Label>(root)) texts.push_back(label->getString());
    return texts;
}

// The characters a number node shows, read back from the strip cells of its glyphs: a digit
// for a cell of a '0'-based ten-cell strip, ' ' for a step that shows nothing, '?' otherwise.
inline std::string digitsShown(CDrawNumber* number, int strip) {
    if (!number) return "<none>";
    CDrawNumber* reference = CDrawNumber::create("0123456789", strip, 10, '0', CDrawNumber::ALIGN_LEFT);
    auto frameOf = [](eng::Node* node) -> eng::SpriteFrame* {
        eng::Sprite* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite ? sprite->displayFrame() : nullptr;
    };
    auto same = [](eng::SpriteFrame* a, eng::SpriteFrame* b) {
        return a->getTexture() == b->getTexture() && a->getRect() == b->getRect() &&
               a->getOffset() == b->getOffset();
    };
    const eng::Size glyphSize = reference->getChildren().empty() ? eng::Size()
                                                                 : reference->getChildren()[0]->getContentSize();
    std::string shown;
    for (eng::Node* glyph : number->getChildren()) {
        eng::SpriteFrame* frame = frameOf(glyph);
        // Not a glyph: an icon or sign added by the caller.
        if (!frame || glyph->getContentSize() != glyphSize) continue;
        char c = '?';
        if (frame->getRect().size.width <= 0 || frame->getRect().size.height <= 0) c = ' ';
        for (size_t d = 0; d < reference->getChildrenCount() && c == '?'; ++d)
            if (same(frame, frameOf(reference->getChildren()[d]))) c = static_cast<char>('0' + d);
        shown += c;
    }
    return shown;
}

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
