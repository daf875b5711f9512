// Sprites that are not upright rectangles on the software renderer: turned, mirrored, scaled
// unevenly, stored turned in their sheet or sheared by their parent, each picture part lands where
// the sprite's transform puts it and nothing is drawn beyond its corners, on the window and in a
// snapshot; tint and opacity apply to
// turned sprites as to upright ones; and copies made without blending, whole or of a picture's
// opaque rows, keep what shows through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EngineScreenSupport.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/testing/TestHarness.h"

using namespace eng;
using namespace enginetest;

namespace {

// 16 x 12 and not square, so a turn that swaps the sides shows: four quarters of four colours.
constexpr int kW = 16, kH = 12;
const Color4B kQuarters[4] = {kRed, kGreen, kBlue, Color4B(255, 255, 0, 255)};  // TL TR BL BR
Color4B quarterAt(int x, int y) { return kQuarters[(y >= kH / 2 ? 2 : 0) + (x >= kW / 2 ? 1 : 0)]; }
// The same picture stored turned a quarter clockwise, as sheets keep turned frames: picture pixel
// (x, y) at sheet pixel (kH - 1 - y, x).
Color4B turnedQuarterAt(int sx, int sy) { return quarterAt(sy, kH - 1 - sx); }

const Color4B kGround(60, 60, 60, 255);

struct Pose {
    const char* name;
    float rotation, scaleX, scaleY;
    bool flipX, flipY;
    bool storedTurned;   // the frame is stored turned in its sheet
    bool shearedParent;  // under a parent scaled unevenly and turned, which shears the sprite
};

const Pose kPoses[] = {
    {"turned 30", 30, 4, 4, false, false, false, false},
    {"quarter turn", 90, 4, 4, false, false, false, false},
    {"half turn", 180, 4, 4, false, false, false, false},
    {"three quarters, mirrored", 270, 4, 4, true, false, false, false},
    {"turned back 45, uneven scale", -45, 3, 5, false, false, false, false},
    {"turned 135, uneven, flipped upside down", 135, 4, 2, false, true, false, false},
    {"upright, mirrored both ways", 0, 4, 4, true, true, false, false},
    {"upright, negative scale", 0, -4, 4, false, false, false, false},
    {"stored turned, turned 60", 60, 4, 4, false, false, true, false},
    {"stored turned, upright, mirrored", 0, 4, 4, true, false, true, false},
    {"sheared by its parent", 30, 4, 4, false, false, false, true},
};

class TurnedCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        writePicture(dir_, "quarters.png", kW, kH, quarterAt);
        writePicture(dir_, "quarters-turned.png", kH, kW, turnedQuarterAt);
        writePicture(dir_, "white.png", 16, 16, [](int, int) { return kWhite; });
        // left half opaque yellow; right half opaque cyan but for one clear pixel at (20, 4)
        writePicture(dir_, "sheet.png", 32, 16, [](int x, int y) {
            if (x < 16) return Color4B(255, 255, 0, 255);
            return x == 20 && y == 4 ? kClear : Color4B(0, 255, 255, 255);
        });
        // 64 x 40: four rows of half-clear blue, then opaque green but for a clear pixel at (10, 30)
        writePicture(dir_, "band.png", 64, 40, [](int x, int y) {
            if (y < 4) return Color4B(0, 0, 255, 128);
            return x == 10 && y == 30 ? kClear : kGreen;
        });
        eng::Director::shared().setDesignSize(kDesignSize);
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = dir_.path() + "/";
        harness_.reset(new eng::testing::TestHarness(settings));
        ASSERT_TRUE(harness_->ok());
    }
    void TearDown() override { harness_.reset(); }

    Sprite* quarters(bool storedTurned) {
        if (!storedTurned) return Sprite::create("quarters.png");
        Texture* sheet = TextureCache::shared().addImage("quarters-turned.png");
        if (!sheet) return nullptr;
        SpriteFrame* frame = SpriteFrame::create(sheet, Rect(0, 0, kW, kH), true, Vec2(), Size(kW, kH));
        return Sprite::createWithSpriteFrame(frame);
    }
    // A scene on a plain ground, holding node.
    Scene* sceneWith(Node* node, Color4B ground = kGround) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(ground));
        scene->addChild(node);
        return scene;
    }
    // A picture point (pixels, y down from the top-left) where the sprite draws it.
    static Vec2 onScreen(Sprite* sprite, Vec2 picture, bool flipX, bool flipY) {
        float x = picture.x, y = kH - picture.y;
        if (flipX) x = kW - x;
        if (flipY) y = kH - y;
        return sprite->nodeToWorldTransform().apply(Vec2(x, y));
    }

    fixtures::ScratchDir dir_;
    std::unique_ptr<eng::testing::TestHarness> harness_;
};

TEST_F(TurnedCopyTest, EveryPartLandsWhereTheTransformPutsItAndNothingBeyond) {
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.name);
        Sprite* sprite = quarters(pose.storedTurned);
        ASSERT_NE(sprite, nullptr);
        sprite->setRotation(pose.rotation);
        sprite->setScaleX(pose.scaleX);
        sprite->setScaleY(pose.scaleY);
        sprite->setFlipX(pose.flipX);
        sprite->setFlipY(pose.flipY);
        Node* holder = Node::create();
        ASSERT_NE(holder, nullptr);
        holder->setPosition(Vec2(400.3f, 240.6f));
        if (pose.shearedParent) {
            holder->setScaleX(2.0f);
            holder->setScaleY(0.5f);
            holder->setRotation(20);
        }
        holder->addChild(sprite);
        Scene* scene = sceneWith(holder);
        harness_->show(scene);
        // on the window (our own filler), and drawn into a snapshot (turned copies)
        RenderTexture* snapshot = RenderTexture::create(800, 480);
        ASSERT_NE(snapshot, nullptr);
        snapshot->begin();
        snapshot->render(scene);
        snapshot->end();
        const Image snapped = snapshot->readPixels();
        ASSERT_EQ(snapped.width(), 800);
        auto colourAt = [&](Vec2 at, bool inSnapshot) {
            if (!inSnapshot) return harness_->pixelAt(at);
            return snapped.pixel(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(480 - at.y)));
        };
        // probes this many texels in from the picture's edges, or out beyond them, are at least
        // 2.5 pixels from the edge on screen: a part placed more than a pixel or so off fails
        const Affine m = sprite->nodeToWorldTransform();
        const float sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d, det = std::fabs(m.a * m.d - m.b * m.c);
        const float leastStretch = std::sqrt((sum - std::sqrt(std::max(0.0f, sum * sum - 4 * det * det))) / 2);
        ASSERT_GT(leastStretch, 1.0f);
        const float t = 2.5f / leastStretch;
        for (int q = 0; q < 4; ++q) {
            const bool right = q % 2, bottom = q / 2;
            const float x = right ? kW - t : t, y = bottom ? kH - t : t;  // in from the outer corner
            const float outX = right ? kW + t : -t, outY = bottom ? kH + t : -t;
            const float midX = right ? kW * 0.75f : kW * 0.25f, midY = bottom ? kH * 0.75f : kH * 0.25f;
            for (bool inSnapshot : {false, true}) {
                SCOPED_TRACE(inSnapshot ? "in a snapshot" : "on the window");
                for (Vec2 p : {Vec2(midX, midY), Vec2(x, y), Vec2(x, midY), Vec2(midX, y)}) {
                    const Vec2 at = onScreen(sprite, p, pose.flipX, pose.flipY);
                    EXPECT_COLOUR(colourAt(at, inSnapshot), kQuarters[q])
                        << "quarter " << q << " at " << p.x << "," << p.y;
                }
                for (Vec2 p : {Vec2(outX, outY), Vec2(outX, midY), Vec2(midX, outY)}) {
                    const Vec2 at = onScreen(sprite, p, pose.flipX, pose.flipY);
                    EXPECT_COLOUR(colourAt(at, inSnapshot), kGround)
                        << "beyond quarter " << q << " at " << p.x << "," << p.y;
                }
            }
        }
    }
}

struct Tint {
    const char* name;
    Color3B colour;
    uint8_t opacity;
};

TEST_F(TurnedCopyTest, TintAndOpacityApplyToTurnedSprites) {
    const Color4B ground(200, 0, 0, 255);
    const Tint tints[] = {{"tint", Color3B(0, 128, 255), 255},
                          {"opacity", Color3B(255, 255, 255), 128},
                          {"tint and opacity", Color3B(0, 128, 255), 64}};
    for (const Tint& tint : tints) {
        SCOPED_TRACE(tint.name);
        Sprite* turned = Sprite::create("white.png");
        Sprite* mirrored = Sprite::create("white.png");
        ASSERT_NE(turned, nullptr);
        ASSERT_NE(mirrored, nullptr);
        turned->setPosition(Vec2(250, 240));
        turned->setRotation(30);
        turned->setScaleX(3);
        turned->setScaleY(5);
        mirrored->setPosition(Vec2(550, 240));
        mirrored->setFlipX(true);
        mirrored->setScale(4);
        Scene* scene = sceneWith(turned, ground);
        scene->addChild(mirrored);
        for (Sprite* s : {turned, mirrored}) {
            s->setColor(tint.colour);
            s->setOpacity(tint.opacity);
        }
        harness_->show(scene);
        auto mix = [&](int colour, int under) {
            return static_cast<uint8_t>((colour * tint.opacity + under * (255 - tint.opacity)) / 255);
        };
        const Color4B want(mix(tint.colour.r, ground.r), mix(tint.colour.g, ground.g), mix(tint.colour.b, ground.b),
                           255);
        for (Vec2 at : {Vec2(250, 240), Vec2(550, 240)})
            EXPECT_TRUE(near(harness_->pixelAt(at), want, 3))
                << "at " << at.x << ": got " << describe(harness_->pixelAt(at)) << " want " << describe(want);
    }
}

TEST_F(TurnedCopyTest, CopiesWithoutBlendingOnlyWhereNothingShowsThrough) {
    const Color4B ground(200, 0, 0, 255);
    auto part = [&](float x, const Rect& rect) {
        Sprite* s = Sprite::create("sheet.png", rect);
        if (s) {
            s->setAnchorPoint(Vec2(0, 0));
            s->setPosition(Vec2(x, 100));
            s->setScale(4);
        }
        return s;
    };
    Sprite* opaque = part(100, Rect(0, 0, 16, 16));
    Sprite* holed = part(250, Rect(16, 0, 16, 16));
    Sprite* faded = part(400, Rect(0, 0, 16, 16));
    Sprite* tinted = part(550, Rect(0, 0, 16, 16));
    ASSERT_TRUE(opaque && holed && faded && tinted);
    faded->setOpacity(128);
    tinted->setColor(Color3B(0, 255, 255));
    Scene* scene = sceneWith(opaque, ground);
    for (Sprite* s : {holed, faded, tinted}) scene->addChild(s);
    harness_->show(scene);
    // texel (tx, ty) of a part (y down) at its middle on screen
    auto texel = [](float x, int tx, int ty) { return Vec2(x + 4 * (tx + 0.5f), 100 + 4 * (16 - ty - 0.5f)); };
    EXPECT_COLOUR(harness_->pixelAt(texel(100, 8, 8)), Color4B(255, 255, 0, 255));
    // the clear texel of the cyan part shows the ground; its neighbours are cyan
    EXPECT_COLOUR(harness_->pixelAt(texel(250, 4, 4)), ground);
    EXPECT_COLOUR(harness_->pixelAt(texel(250, 5, 4)), Color4B(0, 255, 255, 255));
    EXPECT_COLOUR(harness_->pixelAt(texel(250, 4, 5)), Color4B(0, 255, 255, 255));
    EXPECT_TRUE(near(harness_->pixelAt(texel(400, 8, 8)), Color4B(227, 128, 0, 255), 3))
        << describe(harness_->pixelAt(texel(400, 8, 8)));
    EXPECT_COLOUR(harness_->pixelAt(texel(550, 8, 8)), Color4B(0, 255, 0, 255));
}

TEST_F(TurnedCopyTest, APictureAtItsOwnSizeIsCopiedWithoutBlendingOnlyInItsOpaqueRows) {
    const Color4B ground(200, 0, 0, 255);
    Sprite* sprite = Sprite::create("band.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(100, 100));
    harness_->show(sceneWith(sprite, ground));
    // picture pixel (x, y), y down, on screen
    auto at = [&](int x, int y) { return harness_->pixelAt(Vec2(100 + x + 0.5f, 100 + 40 - y - 0.5f)); };
    for (int y : {0, 3}) EXPECT_TRUE(near(at(20, y), Color4B(100, 0, 128, 255), 3)) << y << ": " << describe(at(20, y));
    for (int y : {4, 29, 31, 39}) EXPECT_COLOUR(at(10, y), kGreen) << y;
    EXPECT_COLOUR(at(10, 30), ground);
    EXPECT_COLOUR(at(11, 30), kGreen);
    EXPECT_COLOUR(at(64, 20), ground);
}

}  // namespace
