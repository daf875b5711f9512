// Skeletons built from a small fixture file, played and drawn headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/KwedApp.h"
#include "core/CCImageManager.h"
#include "core/CCSpineManager.h"
#include "engine/CallFunc.h"
#include "engine/Image.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/TestHarness.h"
#include "fixtures/ImageTableBuilder.h"
#include "fixtures/SkeletonFileBuilder.h"
#include "tests/fixtures/ScratchDir.h"
#include "toolkit/CCBonesNode.h"
#include "toolkit/CCMoveToActions.h"
#include "toolkit/CCRotateToActions.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/CCSlotActions.h"
#include "toolkit/CCSpineNode.h"

using fixtures::SkeletonFileBuilder;
using namespace eng;

namespace {

const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 255, 0, 255), kWhite(255, 255, 255, 255);

bool near(Color4B a, Color4B b) {
    auto close = [](int x, int y) { return x - y <= 3 && y - x <= 3; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// A sheet of three 20x20 squares (red, blue, green) and a 20x10 picture of four quadrants
// (red, green / blue, white), once plain and once stored turned clockwise.
Color4B quad(int x, int y) {
    if (y < 5) return x < 10 ? kRed : kGreen;
    return x < 10 ? kBlue : kWhite;
}
Color4B sheetPixel(int x, int y) {
    if (y < 20 && x < 60) return x < 20 ? kRed : x < 40 ? kBlue : kGreen;
    if (y >= 20 && y < 30 && x < 20) return quad(x, y - 20);
    if (y >= 40 && y < 60 && x < 10) return quad(y - 40, 9 - x);  // turned: (i, j) holds (j, 9 - i)
    return Color4B(0, 0, 0, 0);
}

std::string entry(const char* name, const char* frame, bool rotated, const char* size) {
    return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + frame +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceColorRect</key><string>{{0,0}," + size + "}</string><key>sourceSize</key><string>" + size +
           "</string></dict>";
}

class SkeletonScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.ok());
        dir_ = scratch_.path();
        Image sheet(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) sheet.setPixel(x, y, sheetPixel(x, y));
        ASSERT_TRUE(sheet.savePng((dir_ / "bits.png").string()));
        std::ofstream((dir_ / "bits.plist").string())
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
                   entry("red", "{{0,0},{20,20}}", false, "{20,20}") +
                   entry("blue", "{{20,0},{20,20}}", false, "{20,20}") +
                   entry("green", "{{40,0},{20,20}}", false, "{20,20}") +
                   entry("quad", "{{0,20},{20,10}}", false, "{20,10}") +
                   entry("quadrot", "{{0,40},{20,10}}", true, "{20,10}") +
                   "</dict><key>metadata</key><dict><key>textureFileName</key><string>bits.png</string></dict></dict></"
                   "plist>";
        KwedApp::configureEngine();
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = dir_.string() + "/";
        harness_.reset(new eng::testing::TestHarness(settings));
        ASSERT_TRUE(harness_->ok());

        fixtures::ImageTableBuilder images;
        images.groups = {{1, "bits"}};
        images.images = {{10, 1, "red"}, {11, 1, "blue"}, {12, 1, "green"}, {20, 1, "quad"}, {21, 1, "quadrot"}};
        auto table = images.bytes();
        CCImageManager::shared()->ReloadFrom(table.data(), table.size());

        SkeletonFileBuilder b;
        SkeletonFileBuilder::Skeleton s{7, {}, {}, {}};
        // bone 0 root, bone 1 child of 0; slot 0 empty, slot 1 red on the child, slot 2 blue on the
        // root (so slot 1 is drawn below slot 2 whatever the bone order); bone 2 "head" with two slots.
        s.bones = {{"root", 0}, {"arm", 0, 0, 0}, {"head", 0, 100, 0}};
        s.slots = {{"none", 0, -1, {}},   {"under", 1, 0, {{10}}}, {"over", 0, 0, {{11}}},
                   {"hat", 2, 0, {{10}}}, {"crown", 2, 0, {{12}}}, {"cap", 2, 0, {{11}}}};
        SkeletonFileBuilder::Act run{"run", 0.5f, {}, {}, {}};
        run.bones.push_back({1, {}, {{0, 30, 40}, {0.25f, 60, 40}}, {{0, 90}}});
        SkeletonFileBuilder::Act fade{"fade", 1.0f, {}, {}, {}};
        fade.slots.push_back({1, {{1.0f, -1}}, {{1.0f, 255, 255, 255, 0}}});
        s.acts = {run, fade};
        b.skeletons = {s};
        auto file = b.bytes();
        CCSpineManager::shared()->ReloadFrom(file.data(), file.size());
    }
    void TearDown() override { harness_.reset(); }
    CCSpineNode* showSkeleton(Vec2 at) {
        CCSpineNode* node = CCSpineNode::create(7);
        EXPECT_NE(node, nullptr);
        node->setPosition(at);
        Scene* scene = Scene::create();
        scene->addChild(node);
        harness_->show(scene);
        return node;
    }

    fixtures::ScratchDir scratch_{"kwed-skel"};  // the assets directory
    std::filesystem::path dir_;
    std::unique_ptr<eng::testing::TestHarness> harness_;
};

}  // namespace

TEST_F(SkeletonScreen, SlotOrderDecidesDrawingNotBoneOrder) {
    showSkeleton(Vec2(200, 200));
    harness_->step();
    // Slot 1 (red, child bone) and slot 2 (blue, root) overlap at the skeleton's origin.
    EXPECT_PRED2(near, harness_->pixelAt(Vec2(200, 200)), kBlue);
    EXPECT_EQ(CCSpineNode::create(99), nullptr);
}

TEST_F(SkeletonScreen, ABoneShowsItsFirstSlotUntilDressedAndKeepsTheChoice) {
    CCSpineNode* node = showSkeleton(Vec2(200, 200));
    harness_->step();
    EXPECT_PRED2(near, harness_->pixelAt(Vec2(300, 200)), kRed);  // "hat"
    node->MySetSking("head", "crown");
    harness_->step();
    EXPECT_PRED2(near, harness_->pixelAt(Vec2(300, 200)), kGreen);
    node->RunNewAct("run");
    harness_->step(20);
    EXPECT_PRED2(near, harness_->pixelAt(Vec2(300, 200)), kGreen);
    node->MySetSking("head", "nothing-like-it");
    harness_->step();
    EXPECT_EQ(harness_->pixelAt(Vec2(300, 200)).r, 0);
    EXPECT_EQ(harness_->pixelAt(Vec2(300, 200)).g, 0);
    node->MySetSking("no-such-bone", "crown");  // changes nothing
    harness_->step();
    EXPECT_EQ(harness_->pixelAt(Vec2(300, 200)).g, 0);
}

TEST_F(SkeletonScreen, KeyTimingOfAnAnimation) {
    CCSpineNode* node = showSkeleton(Vec2(200, 200));
    CCBonesNode* arm = node->getAllBones()[1];
    EXPECT_FLOAT_EQ(node->RunNewAct("run"), 0.5f);
    // A move key of duration 0 lands before the first frame; so does a zero-length rotation.
    EXPECT_EQ(arm->getPosition(), Vec2(30, 40));
    EXPECT_FLOAT_EQ(arm->getRotation(), 90);
    harness_->step(9);  // about half of the second move key, from the first key's end value
    EXPECT_NEAR(arm->getPositionX(), 45, 2.5);
    harness_->step(8);
    EXPECT_NEAR(arm->getPositionX(), 60, 2.5);
    // A new animation starts from the rest pose.
    EXPECT_FLOAT_EQ(node->RunNewAct("none-such"), 0.0f);
    EXPECT_EQ(arm->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(arm->getRotation(), 0);
    EXPECT_EQ(arm->numberOfRunningActions(), 0u);
}

TEST_F(SkeletonScreen, SlotFadeAndDisplayKeys) {
    CCSpineNode* node = showSkeleton(Vec2(200, 200));
    CCSkinesNode* under = node->getSlotNodes()[1];
    node->RunNewAct("fade");
    harness_->step(31);  // first step t = 0, then 30 frames = 0.5 s
    EXPECT_NEAR(under->getSprite()->getOpacity(), 127, 3);
    EXPECT_TRUE(under->getSprite()->isVisible());
    harness_->step(31);
    EXPECT_FALSE(under->getSprite()->isVisible());  // display -1 at the end of its key
    node->defaultState(true);
    EXPECT_TRUE(under->getSprite()->isVisible());
    EXPECT_EQ(under->getSprite()->getOpacity(), 255);
}

TEST_F(SkeletonScreen, RunSpineInASequenceCallsBackAfterTheAnimation) {
    CCSpineNode* node = showSkeleton(Vec2(200, 200));
    int called = -1;
    long frame = 0;
    node->runAction(Sequence::create(CCRunSpine::create("run", node), CallFunc::create([&] { called = int(frame); })));
    for (frame = 0; frame < 60 && called < 0; ++frame) harness_->step();
    EXPECT_GE(called, 29);
    EXPECT_LE(called, 32);
    // Forever with a missing animation restarts at most once a frame and never spins.
    CCSpineNode* idle = showSkeleton(Vec2(100, 100));
    idle->runAction(RepeatForever::create(CCRunSpine::create("missing")));
    harness_->step(5);
    EXPECT_EQ(idle->getAllBones()[1]->getPosition(), Vec2(0, 0));
}

TEST_F(SkeletonScreen, RotationTakesTheShortWayAndZeroDurationsFollowTheirRules) {
    Node* n = Node::create();
    Scene* scene = Scene::create();
    scene->addChild(n);
    harness_->show(scene);
    n->setRotation(170);
    n->runAction(CCRotateToLine::create(1.0f, -170));
    harness_->step(31);
    EXPECT_NEAR(n->getRotation(), 180, 1.0);
    n->stopAllActions();
    n->setRotation(10);
    n->runAction(CCRotateToLine::create(0, 50));
    harness_->step();
    EXPECT_FLOAT_EQ(n->getRotation(), 10);  // start angle at the first update
    harness_->step();
    EXPECT_FLOAT_EQ(n->getRotation(), 50);
    n->setPosition(0, 0);
    n->runAction(CCMoveToLine::create(0, Vec2(40, 30)));
    harness_->step();
    EXPECT_EQ(n->getPosition(), Vec2(40, 30));  // a zero-length move lands at once
}

TEST_F(SkeletonScreen, SubRectanglesOfPlainAndTurnedFramesShowTheSamePixels) {
    for (int id : {20, 21}) {
        // The right half of the picture: green over white.
        Sprite* half = CCImageManager::shared()->GetCCSpriteByIdRect(id, Rect(10, 0, 10, 10));
        ASSERT_NE(half, nullptr) << id;
        EXPECT_EQ(half->getContentSize(), Size(10, 10));
        half->setAnchorPoint(Vec2(0, 0));
        half->setPosition(100, 100);
        half->setScale(4);
        Scene* scene = Scene::create();
        scene->addChild(half);
        harness_->show(scene);
        harness_->step();
        EXPECT_PRED2(near, harness_->pixelAt(Vec2(120, 130)), kGreen) << id;  // top half
        EXPECT_PRED2(near, harness_->pixelAt(Vec2(120, 110)), kWhite) << id;
        EXPECT_EQ(harness_->pixelAt(Vec2(150, 110)).a == 0 || harness_->pixelAt(Vec2(150, 110)).r == 0, true) << id;
    }
    EXPECT_EQ(CCImageManager::shared()->GetCCSpriteByIdRect(99, Rect(0, 0, 5, 5)), nullptr);
}

TEST_F(SkeletonScreen, PicturesFoundByNumberFollowTheFrameCacheWhenItLetsGo) {
    CCImageManager* images = CCImageManager::shared();
    SpriteFrame* red = images->GetCCFrameById(10);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(images->GetCCFrameById(10), red);  // found once, then kept
    EXPECT_EQ(images->GetCCFrameById(99), nullptr);
    CCSpineNode* node = showSkeleton(Vec2(200, 200));
    // the frame cache drops every frame: lookups load the sheet again, slots keep their pictures
    SpriteFrameCache::shared().removeSpriteFrames();
    SpriteFrame* again = images->GetCCFrameById(11);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getRect(), Rect(20, 0, 20, 20));
    node->RunNewAct("fade");
    harness_->step();
    EXPECT_PRED2(near, harness_->pixelAt(Vec2(200, 200)), kBlue);
    EXPECT_PRED2(near, harness_->pixelAt(Vec2(300, 200)), kRed);
}

TEST_F(SkeletonScreen, DrawOpacityShowsTheWholeSkeletonSeeThrough) {
    CCSpineNode* node = showSkeleton(Vec2(200, 200));
    node->setDrawOpacity(128);
    harness_->step();
    // Every slot at about half strength: the blue slot over the black clear colour, and the red
    // slot beneath it showing through.
    const Color4B half = harness_->pixelAt(Vec2(200, 200));
    EXPECT_NEAR(half.b, 128, 3);
    EXPECT_NEAR(half.r, 64, 3);
    // The slots keep their own opacity: back to opaque, the skeleton is drawn as before.
    node->setDrawOpacity(255);
    harness_->step();
    EXPECT_PRED2(near, harness_->pixelAt(Vec2(200, 200)), kBlue);
}
