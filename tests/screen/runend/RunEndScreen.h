#pragma once
// The headless game for the end of a run (see RunScreen): a run started the way the game starts
// one and left alone until its runner dies, taps on the buttons of the panels that follow, and a
// server client whose requests are kept and never answered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "net/OnlineTransport.h"
#include "run/CGameLayer.h"
#include "tests/fixtures/DrawnDigits.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/SaveFileLayout.h"
#include "tests/screen/run/RunScreen.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/CGameScene.h"

namespace runendtest {

// Takes the server client's requests and never answers them.
class CapturingTransport : public OnlineTransport {
public:
    void post(const std::string&, std::vector<uint8_t> body, Headers, int, Completion) override {
        bodies.push_back(std::move(body));
    }
    std::vector<std::vector<uint8_t>> bodies;
};

class RunEndScreen : public runtest::RunScreen {
protected:
    // Frames a run left alone may take to die, and a death to show its offer (41 ticks).
    static constexpr int kDeathFrames = 2400;

    void SetUp() override {
        RunScreen::SetUp();
        if (HasFatalFailure()) return;
        profile().userData.setTransport(&transport_);
    }
    void TearDown() override {
        profile().userData.setTransport(nullptr);
        RunScreen::TearDown();
    }

    // Lets the live run go on until its runner has died and a child with the tag is up.
    bool untilPanel(int tag) {
        return stepUntil([&] { return run() && run()->getChildByTag(tag) != nullptr; }, kDeathFrames);
    }

    // Taps the centre of a node (a button) where it stands on screen and steps a frame.
    void tapNode(const eng::Node* node) {
        tapCentre(node);
        harness().step();
    }
    // The first (only) item of a menu.
    static eng::MenuItem* itemOf(const eng::Menu* menu) {
        if (!menu) return nullptr;
        for (eng::Node* child : menu->getChildren())
            if (auto* item = dynamic_cast<eng::MenuItem*>(child)) return item;
        return nullptr;
    }
    void tapMenu(const eng::Menu* menu) { tapNode(itemOf(menu)); }

    static int32_t le32(const std::vector<uint8_t>& b, size_t at) { return fixtures::savefile::le32(b, at); }

    CapturingTransport transport_;
};

using fixtures::all;
using fixtures::collect;
using fixtures::digitsShown;
using fixtures::labelTexts;

}  // namespace runendtest
