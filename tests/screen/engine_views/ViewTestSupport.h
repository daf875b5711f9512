#pragma once
// A headless stage for the scroll, table and edit box tests: one scene, cleared to black, and
// colour checks on the last frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/testing/TestHarness.h"

namespace viewtest {

constexpr eng::Color4B kBlack(0, 0, 0, 255);
constexpr eng::Color4B kRed(255, 0, 0, 255);
constexpr eng::Color4B kGreen(0, 255, 0, 255);
constexpr eng::Color4B kBlue(0, 0, 255, 255);

inline bool sameColour(eng::Color4B a, eng::Color4B b) {
    auto close = [](int x, int y) { return x - y <= 2 && y - x <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline std::string describe(eng::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A block of colour of w x h placed by its lower-left corner.
inline eng::LayerColor* block(eng::Color4B colour, float w, float h, float x = 0, float y = 0) {
    eng::LayerColor* layer = eng::LayerColor::create(colour, w, h);
    if (layer) layer->setPosition(eng::Vec2(x, y));
    return layer;
}

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::shared().setDesignSize(eng::Size(800, 480));
        harness_.reset(new eng::testing::TestHarness());
        ASSERT_TRUE(harness_->ok());
        scene_ = eng::Scene::create();
        ASSERT_NE(scene_, nullptr);
        scene_->retain();
        harness_->show(scene_);
    }
    void TearDown() override {
        if (scene_) scene_->release();
        scene_ = nullptr;
        harness_.reset();
    }

    void expectColourAt(eng::Vec2 at, eng::Color4B expected) const {
        const eng::Color4B seen = harness_->pixelAt(at);
        EXPECT_TRUE(sameColour(seen, expected))
            << "at (" << at.x << "," << at.y << ") saw " << describe(seen) << ", wanted " << describe(expected);
    }

    std::unique_ptr<eng::testing::TestHarness> harness_;
    eng::Scene* scene_ = nullptr;
};

}  // namespace viewtest
