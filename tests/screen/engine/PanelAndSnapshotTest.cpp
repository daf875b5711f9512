// Nine-slice panels, colour layers with opacity, clipping and render-texture snapshots, read back
// as pixels.
#include <gtest/gtest.h>

#include "EngineScreenSupport.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SdlRenderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/testing/TestHarness.h"

using namespace eng;
using namespace enginetest;

namespace {

// Tests here draw into a headless window and compare single pixels. EXPECT_COLOUR allows a
// difference of 2 per channel and ignores alpha.
class PanelTest : public ::testing::Test {
protected:
    // The picture has to be on disk before a test loads it by name. The design size is set each
    // time because the shared Director keeps the value a previous test gave it.
    void SetUp() override {
        // 30 x 30: blue 10 x 10 corners, red edges, green centre
        writePicture(dir_, "panel.png", 30, 30, [](int x, int y) {
            // For example (5,5) is on both edges and blue, (15,5) only on the y edge and red,
            // (15,15) on neither and green.
            const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            return edgeX && edgeY ? kBlue : edgeX || edgeY ? kRed : kGreen;
        });
        eng::Director::shared().setDesignSize(kDesignSize);
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = dir_.path() + "/";
        harness_.reset(new eng::testing::TestHarness(settings));
        ASSERT_TRUE(harness_->ok());
    }
    void TearDown() override { harness_.reset(); }

    // The scene has no background, so points the node leaves uncovered read black.
    Scene* sceneWith(Node* node) {
        Scene* scene = Scene::create();
        scene->addChild(node);
        return scene;
    }

    fixtures::ScratchDir dir_;
    std::unique_ptr<eng::testing::TestHarness> harness_;
};

// Positions are design points with the origin at the bottom left, unlike Image pixels, whose row 0
// is the top.
struct PixelCase {
    Vec2 at;
    Color4B want;
};

// The panel covers x 200 to 320 and y 100 to 190. With 10-point caps the centre runs from 210 to
// 310 and from 110 to 180, so the pairs at 208.5 and 211.5, and at 308.5 and 311.5, sit just
// either side of a seam. Scaling the whole picture instead would make the corners 40 by 30 and
// turn (211.5,111.5) blue.
TEST_F(PanelTest, NineSliceKeepsCornersAndStretchesTheRest) {
    Scale9Sprite* panel = Scale9Sprite::create("panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(30, 30));
    panel->setPreferredSize(Size(120, 90));
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(Vec2(200, 100));
    harness_->show(sceneWith(panel));
    const PixelCase cases[] = {
        {{205, 105}, kBlue},        {{315, 185}, kBlue},  {{205, 185}, kBlue},        {{315, 105}, kBlue},
        {{208.5f, 108.5f}, kBlue},  // corners keep their 10 points
        {{211.5f, 111.5f}, kGreen}, {{260, 105}, kRed},   {{260, 185}, kRed},         {{205, 145}, kRed},
        {{315, 145}, kRed},         {{260, 145}, kGreen}, {{308.5f, 178.5f}, kGreen}, {{311.5f, 178.5f}, kRed},
        {{198, 98}, kBlack},        {{322, 192}, kBlack},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at (" << c.at.x << "," << c.at.y << ")");
        EXPECT_COLOUR(harness_->pixelAt(c.at), c.want);
    }
}

// Two 10-point caps need 20 points but the panel has 10, so no room is left for edges or centre.
// Caps kept at full size would reach past 110 and colour (111,111), which must stay black.
TEST_F(PanelTest, NineSliceSmallerThanItsCapsShrinksTheCaps) {
    Scale9Sprite* panel = Scale9Sprite::create("panel.png");
    ASSERT_NE(panel, nullptr);
    panel->setPreferredSize(Size(10, 10));
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(Vec2(100, 100));
    harness_->show(sceneWith(panel));
    EXPECT_COLOUR(harness_->pixelAt(Vec2(101, 101)), kBlue);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(108.5f, 108.5f)), kBlue);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(111, 111)), kBlack);
}

// The layer is drawn over the background; want is the blended result.
struct LayerCase {
    const char* name;
    Color4B background;
    Color4B layer;
    Color4B want;
};

// Each channel is layer * a + background * (1 - a), with a = opacity / 255. Black at 180 over
// white leaves 255 * 75 / 255 = 75; blue at 128 leaves 127 in red and green while blue stays 255.
TEST_F(PanelTest, ColourLayersBlendByOpacity) {
    const LayerCase cases[] = {
        {"opaque", kWhite, Color4B(255, 0, 0, 255), kRed},
        {"half", kWhite, Color4B(0, 0, 255, 128), Color4B(127, 127, 255, 255)},
        {"dimmer 180", kWhite, Color4B(0, 0, 0, 180), Color4B(75, 75, 75, 255)},
        {"invisible", kWhite, Color4B(0, 0, 0, 0), kWhite},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(c.background));
        scene->addChild(LayerColor::create(c.layer));
        harness_->show(scene);
        // The centre and two opposite corners show that a layer created without a size fills the
        // 800 x 480 surface.
        EXPECT_COLOUR(harness_->pixelAt(Vec2(400, 240)), c.want);
        EXPECT_COLOUR(harness_->pixelAt(Vec2(1, 1)), c.want);
        EXPECT_COLOUR(harness_->pixelAt(Vec2(799, 479)), c.want);
    }
}

TEST_F(PanelTest, SizedColourLayerAndNodeOpacity) {
    Scene* scene = Scene::create();
    LayerColor* box = LayerColor::create(Color4B(0, 255, 0, 255), 100, 50);
    ASSERT_NE(box, nullptr);
    // The layer's position is its bottom-left corner, so the box covers x 10 to 110 and y 20 to
    // 70. The four points checked lie just inside or just outside that.
    box->setPosition(Vec2(10, 20));
    scene->addChild(box);
    Sprite* sprite = Sprite::create("panel.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite is placed by its centre, so the 30-point picture covers 385 to 415 by 225 to 255;
    // (388,228) falls in a corner and (400,228) on the bottom edge.
    sprite->setPosition(Vec2(400, 240));
    sprite->setOpacity(128);
    sprite->setColor(Color3B(255, 0, 0));  // green centre tinted red: black
    scene->addChild(sprite);
    harness_->show(scene);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(15, 25)), kGreen);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(105, 65)), kGreen);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(115, 25)), kBlack);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(15, 75)), kBlack);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(388, 228)), Color4B(0, 0, 0, 255));    // blue corner * red tint
    EXPECT_COLOUR(harness_->pixelAt(Vec2(400, 228)), Color4B(128, 0, 0, 255));  // red edge at half
}

// Draws a full-window rectangle inside nested clips.
class ClippedFill : public Node {
public:
    static ClippedFill* create() {
        ClippedFill* n = new ClippedFill();
        if (!n->init()) {
            delete n;
            return nullptr;
        }
        n->autorelease();
        return n;
    }
    // The node's transform is ignored and the rectangles are given in design points. Each pushClip
    // needs its popClip: a clip left behind would also cut the green fill, which lies outside the
    // first clip.
    void draw(Renderer& renderer, const Affine&) override {
        renderer.pushClip(Rect(100, 100, 200, 100));
        renderer.pushClip(Rect(150, 50, 300, 100));  // meets the outer clip in (150..300, 100..150)
        fill(renderer, Color4B(255, 0, 0, 255));
        renderer.popClip();
        renderer.pushClip(Rect(500, 300, 0, 10));  // empty: nothing
        fill(renderer, Color4B(0, 0, 255, 255));
        renderer.popClip();
        renderer.popClip();
        renderer.pushClip(Rect(600, 400, 50, 50));
        fill(renderer, Color4B(0, 255, 0, 255));
        renderer.popClip();
    }

private:
    // The quad covers the whole 800 x 480 surface, so only the clips decide what shows. With no
    // texture the vertex colours are drawn as they are.
    static void fill(Renderer& renderer, Color4B colour) {
        Vertex quad[4];
        const Vec2 corners[4] = {{0, 0}, {800, 0}, {800, 480}, {0, 480}};
        for (int i = 0; i < 4; ++i) {
            quad[i].pos = corners[i];
            quad[i].color = colour;
        }
        renderer.drawQuad(nullptr, quad);
    }
};

// (140,110) and (160,160) lie only in the outer clip, (310,110) and (160,90) only in the inner
// one; red at any of them would mean the inner clip replaced the outer instead of meeting it.
TEST_F(PanelTest, ClipsNestAndIntersect) {
    harness_->show(sceneWith(ClippedFill::create()));
    const PixelCase cases[] = {
        {{160, 110}, kRed},  {{290, 140}, kRed},   {{140, 110}, kBlack}, {{160, 160}, kBlack}, {{310, 110}, kBlack},
        {{160, 90}, kBlack}, {{500, 305}, kBlack}, {{620, 420}, kGreen}, {{660, 420}, kBlack},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at (" << c.at.x << "," << c.at.y << ")");
        EXPECT_COLOUR(harness_->pixelAt(c.at), c.want);
    }
}

// A point is 2 pixels wide and 4 high here, so the 50 x 25 quad becomes 100 x 100 pixels: columns
// 0 to 99 and, as row 0 is the top, rows 100 to 199. Pixel (99,100) is its inner corner.
TEST_F(PanelTest, TargetsStretchDesignPointsOnBothAxes) {
    SdlRenderer* renderer = harness_->renderer();
    ASSERT_NE(renderer, nullptr);
    // 100 x 50 points on 200 x 200 pixels
    Texture* target = Texture::createRenderTarget(200, 200, Size(100, 50));
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(renderer->pushTarget(target));
    renderer->clear(kClear);
    Vertex quad[4];
    const Vec2 corners[4] = {{0, 0}, {50, 0}, {50, 25}, {0, 25}};  // the bottom-left quarter
    for (int i = 0; i < 4; ++i) {
        quad[i].pos = corners[i];
        quad[i].color = kRed;
    }
    renderer->drawQuad(nullptr, quad);
    renderer->popTarget();
    const Image pixels = renderer->readPixels(target);
    ASSERT_EQ(pixels.width(), 200);
    EXPECT_COLOUR(pixels.pixel(5, 195), kRed);
    EXPECT_COLOUR(pixels.pixel(99, 100), kRed);
    // Alpha is compared directly because EXPECT_COLOUR ignores it and would take transparent for
    // black.
    EXPECT_EQ(pixels.pixel(101, 195).a, 0);
    EXPECT_EQ(pixels.pixel(5, 98).a, 0);
}

TEST_F(PanelTest, SnapshotShowsTheSceneTheRightWayUp) {
    // the scene: white, with a red block in its top-left corner
    Scene* source = Scene::create();
    source->addChild(LayerColor::create(kWhite));
    LayerColor* mark = LayerColor::create(kRed, 100, 60);
    mark->setPosition(Vec2(0, 420));
    source->addChild(mark);
    // Another scene replaces this one on screen further down; the extra reference keeps it valid
    // until the matching release at the end.
    source->retain();
    harness_->show(source);

    RenderTexture* snapshot = RenderTexture::create(800, 480);
    ASSERT_NE(snapshot, nullptr);
    // Drawing into the snapshot has to sit between begin and end, and the pixels are read only
    // after end.
    snapshot->begin();
    snapshot->render(source);
    snapshot->end();
    const Image pixels = snapshot->readPixels();
    ASSERT_EQ(pixels.width(), 800);
    EXPECT_COLOUR(pixels.pixel(10, 10), kRed);  // row 0 is the top
    EXPECT_COLOUR(pixels.pixel(10, 470), kWhite);

    // shown at the window's centre over a black scene
    Scene* shown = Scene::create();
    snapshot->setPosition(Vec2(400, 240));
    shown->addChild(snapshot);
    harness_->show(shown);
    // The snapshot is as large as the window, so its points match the scene's. The red block must
    // be top left again: red at (10,10) would mean it is upside down, red at (790,470) that it is
    // mirrored.
    EXPECT_COLOUR(harness_->pixelAt(Vec2(10, 470)), kRed);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(10, 10)), kWhite);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(790, 470)), kWhite);
    source->release();
}

// With the animation stopped, the picture must come from the explicit render call alone. The clear
// is transparent black, so blue can only come from the scene.
TEST_F(PanelTest, SnapshotWorksWhileAnimationIsStopped) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    harness_->show(scene);
    Director::shared().stopAnimation();
    RenderTexture* snapshot = RenderTexture::create(800, 480);
    ASSERT_NE(snapshot, nullptr);
    snapshot->beginWithClear(0, 0, 0, 0);
    snapshot->render(scene);
    snapshot->end();
    EXPECT_COLOUR(snapshot->readPixels().pixel(400, 240), kBlue);
    // The Director is shared between tests, so a stopped animation would carry over into the next
    // one.
    Director::shared().startAnimation();
}

}  // namespace
