#pragma once
// The headless game for the end of a run: the built content in the managers, a fresh profile in a
// temporary data directory, a fixed seed, a run started the way the game starts one and left alone
// until its runner dies, and taps on the buttons of the panels that follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/GameOnContent.h"
#include "fixtures/NodeSearch.h"
#include "toolkit/CGameScene.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "core/SingleTon.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/testing/TestHarness.h"
#include "net/OnlineTransport.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CDrawNumber.h"
#include "track/CMyMapLayer.h"

namespace runendtest {

// Takes the server client's requests and never answers them.
class CapturingTransport : public OnlineTransport {
public:
    void post(const std::string&, std::vector<uint8_t> body, int, Completion) override {
        bodies.push_back(std::move(body));
    }
    std::vector<std::vector<uint8_t>> bodies;
};

class RunEndScreen : public ::testing::Test {
protected:
    static constexpr long kSeed = 20240611;
    // Frames a run left alone may take to die, and a death to show its offer (41 ticks).
    static constexpr int kDeathFrames = 2400;

    void SetUp() override {
        game_ = std::make_unique<fixtures::GameOnContent>();
        ASSERT_TRUE(game_->ok());
        harness_ = &game_->harness();
        RandomSource::game().seed48(kSeed);
        profile().gameMode = MODE_SINGLE;
        profile().userData.setTransport(&transport_);
    }
    void TearDown() override {
        profile().userData.setTransport(nullptr);
        harness_ = nullptr;
        game_.reset();
    }

    static CCTotalManager& profile() { return *CCTotalManager::shared(); }
    static CGameLayer* run() { return CCTotalManager::shared()->liveRun; }
    static TrackState& track() { return run()->mapLayer->state(); }
    eng::testing::TestHarness& harness() { return *harness_; }
    static eng::Scene* runningScene() { return eng::Director::shared().getRunningScene(); }

    // Starts a run through the game's own scene for GS_RUN and steps one frame.
    CGameLayer* startRun() {
        CGameScene* scene = CGameScene::create(GS_RUN);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        harness_->show(scene);
        return run();
    }

    template <class P>
    bool stepUntil(P holds, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (holds()) return true;
            harness_->step();
        }
        return holds();
    }

    // Lets the live run go on until its runner has died and a child with the tag is up.
    bool untilPanel(int tag) {
        return stepUntil([&] { return run() && run()->getChildByTag(tag) != nullptr; }, kDeathFrames);
    }

    // Taps the centre of a node (a button) where it stands on screen.
    void tapNode(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Size s = node->getContentSize();
        const eng::Vec2 centre = node->convertToWorldSpace(eng::Vec2(s.width * 0.5f, s.height * 0.5f));
        harness_->tap(centre);
        harness_->step();
    }
    // The first (only) item of a menu.
    static eng::MenuItem* itemOf(const eng::Menu* menu) {
        if (!menu) return nullptr;
        for (eng::Node* child : menu->getChildren())
            if (auto* item = dynamic_cast<eng::MenuItem*>(child)) return item;
        return nullptr;
    }
    void tapMenu(const eng::Menu* menu) { tapNode(itemOf(menu)); }

    // The bytes of a file in the writable directory.
    std::vector<uint8_t> dataFile(const char* name) const {
        std::ifstream in(harness_->dataDir() + "/" + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static int32_t le32(const std::vector<uint8_t>& b, size_t at) {
        if (at + 4 > b.size()) return INT32_MIN;
        return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
    }

    void screenshot(const std::string& name) {
        const std::string dir = std::string(KWED_BINARY_DIR) + "/screenshots/";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness_->saveScreenshot(dir + name + ".png"));
    }

    std::unique_ptr<fixtures::GameOnContent> game_;
    eng::testing::TestHarness* harness_ = nullptr;  // the game's
    CapturingTransport transport_;
};

using fixtures::all;
using fixtures::collect;
// The characters a number node shows, read back from the strip cells of its glyphs: a digit for
// a cell of a '0'-based ten-cell strip; other children (icons) are skipped.
inline std::string digitsShown(CDrawNumber* number, int strip) {
    if (!number) return "<none>";
    CDrawNumber* reference = CDrawNumber::create("0123456789", strip, 10, '0', CDrawNumber::ALIGN_LEFT);
    auto frameOf = [](eng::Node* node) -> eng::SpriteFrame* {
        eng::Sprite* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite ? sprite->displayFrame() : nullptr;
    };
    auto same = [](eng::SpriteFrame* a, eng::SpriteFrame* b) {
        return a && b && a->getTexture() == b->getTexture() && a->getRect() == b->getRect();
    };
    std::string shown;
    for (eng::Node* glyph : number->getChildren()) {
        eng::SpriteFrame* frame = frameOf(glyph);
        for (size_t d = 0; d < reference->getChildrenCount(); ++d)
            if (same(frame, frameOf(reference->getChildren()[d]))) shown += static_cast<char>('0' + d);
    }
    return shown;
}

inline std::vector<std::string> labelTexts(eng::Node* root) {
    std::vector<std::string> texts;
    for (eng::Label* label : all<eng::Label>(root)) texts.push_back(label->getString());
    return texts;
}

}  // namespace runendtest
