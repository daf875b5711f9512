// Upright sprites on the software renderer: every texel lands once in place, tints and opacity
// apply to the copy alone, and flat colour quads fill their rectangle.
#include <gtest/gtest.h>

#include "EngineScreenSupport.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/testing/TestHarness.h"

using namespace eng;
using namespace enginetest;

namespace {

// 8 x 2: eight columns of distinct reds, two rows.
constexpr int kStripW = 8;
// Both rows are alike, so a probe on the line between them reads the same red either way.
constexpr int kStripH = 2;
// The reds run from 30 to 240. A ninth column would be 270 and wrap round in uint8_t, so a wider
// strip needs a smaller step.
Color4B stripPixel(int x, int) { return Color4B(static_cast<uint8_t>(30 + 30 * x), 0, 0, 255); }

class UprightCopyTest : public ::testing::Test {
protected:
    // The picture must be written before a test asks for it, and a failed ASSERT keeps the test
    // body from running without a harness.
    void SetUp() override {
        writePicture(dir_, "strip.png", kStripW, kStripH, stripPixel);
        eng::Director::shared().setDesignSize(kDesignSize);
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = dir_.path() + "/";
        harness_.reset(new eng::testing::TestHarness(settings));
        ASSERT_TRUE(harness_->ok());
    }
    void TearDown() override { harness_.reset(); }

    // The strip with its bottom-left corner at (x, 200), at its own size.
    Sprite* strip(float x) {
        // Returns null when the picture can't be loaded, so callers check before use. Unscaled,
        // each texel takes one design point.
        Sprite* sprite = Sprite::create("strip.png");
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(Vec2(x, 200));
        return sprite;
    }

    fixtures::ScratchDir dir_;
    std::unique_ptr<eng::testing::TestHarness> harness_;
};

TEST_F(UprightCopyTest, EveryTexelOnceAtWholeAndFractionalPositions) {
    // Even 100.75 must start at pixel 100: rounding to the nearest would leave column 0 black and
    // put a red at 108.5.
    for (float x : {100.0f, 100.25f, 100.5f, 100.75f}) {
        SCOPED_TRACE(x);
        Sprite* sprite = strip(x);
        ASSERT_NE(sprite, nullptr);
        Scene* scene = Scene::create();
        scene->addChild(sprite);
        harness_->show(scene);
        // the corners fall to whole pixels: the strip covers pixels 100..107
        EXPECT_COLOUR(harness_->pixelAt(Vec2(99.5f, 201)), kBlack);
        for (int i = 0; i < kStripW; ++i)
            EXPECT_COLOUR(harness_->pixelAt(Vec2(100.5f + i, 201)), stripPixel(i, 0)) << "column " << i;
        EXPECT_COLOUR(harness_->pixelAt(Vec2(108.5f, 201)), kBlack);
    }
}

TEST_F(UprightCopyTest, TintAndOpacityBelongToTheirSpriteOnly) {
    Sprite* tinted = strip(100);
    Sprite* plain = strip(300);
    ASSERT_NE(tinted, nullptr);
    ASSERT_NE(plain, nullptr);
    // This tint leaves a pure red picture as it is, so any darkening comes from the opacity alone.
    tinted->setColor(Color3B(255, 0, 0));
    tinted->setOpacity(128);
    Scene* scene = Scene::create();
    // The tinted sprite is drawn first, so a tint or opacity left set would show in the plain one
    // after it.
    scene->addChild(tinted);
    scene->addChild(plain);
    harness_->show(scene);
    const Color4B last = stripPixel(kStripW - 1, 0);
    // Over black, 240 at opacity 128 gives 240*128/255, about 120, which is 240/2.
    const Color4B half(static_cast<uint8_t>(last.r / 2), 0, 0, 255);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(100.5f + kStripW - 1, 201)), half);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(300.5f + kStripW - 1, 201)), last);
}

TEST_F(UprightCopyTest, FlatColourFillsItsRectangle) {
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 255, 255), 40, 20);
    ASSERT_NE(layer, nullptr);
    layer->setPosition(Vec2(50, 60));
    LayerColor* veil = LayerColor::create(Color4B(255, 255, 255, 128), 10, 10);
    ASSERT_NE(veil, nullptr);
    // The veil covers the layer's bottom-left corner, 50..60 by 60..70, and is added second so
    // that it blends over the blue.
    veil->setPosition(Vec2(50, 60));
    Scene* scene = Scene::create();
    scene->addChild(layer);
    scene->addChild(veil);
    harness_->show(scene);
    // The layer spans 50..90 by 60..80. This probe is half a point inside its top-right corner;
    // the next two are half a point past the right and top edges.
    EXPECT_COLOUR(harness_->pixelAt(Vec2(89.5f, 79.5f)), kBlue);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(90.5f, 70)), kBlack);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(70, 80.5f)), kBlack);
    // White at 128 over blue gives red and green 255*128/255 = 128, while blue stays 255; the 3
    // allows for rounding in the blend.
    EXPECT_TRUE(near(harness_->pixelAt(Vec2(55, 65)), Color4B(128, 128, 255, 255), 3))
        << describe(harness_->pixelAt(Vec2(55, 65)));
}

}  // namespace
