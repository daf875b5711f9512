// Every picture of the built content on contact sheets, and each role running, written as
// screenshots to <build>/screenshots/ for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/CCImageManager.h"
#include "core/CCSpineManager.h"
#include "engine/LayerColor.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/testing/TestHarness.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "track/CGameEnemy.h"

namespace {

class ContentScreens : public fixtures::ScreenTest {
protected:
    ContentScreens() : ScreenTest(eng::Color4B(90, 90, 100, 255)) {}
};

}  // namespace

TEST_F(ContentScreens, EveryPictureOfTheImageTableDrawsOnAContactSheet) {
    const auto& images = CCImageManager::shared()->table().images;
    ASSERT_GT(images.size(), 300u);
    constexpr int kCols = 12;
    constexpr int kRows = 7;
    constexpr float kCellW = 800.0f / kCols, kCellH = 480.0f / kRows;
    int page = 0;
    std::vector<int> missing;
    for (size_t first = 0; first < images.size(); first += kCols * kRows, ++page) {
        eng::Scene* scene = eng::Scene::create();
        for (size_t i = first; i < images.size() && i < first + kCols * kRows; ++i) {
            eng::Sprite* s = CCImageManager::shared()->GetCCSpriteById(images[i].id);
            if (!s) {
                missing.push_back(images[i].id);
                continue;
            }
            int cell = int(i - first);
            eng::Size size = s->getContentSize();
            float fit =
                std::min({1.0f, (kCellW - 6) / std::max(size.width, 1.0f), (kCellH - 6) / std::max(size.height, 1.0f)});
            s->setScale(fit);
            s->setPosition(kCellW * (cell % kCols + 0.5f), 480 - kCellH * (cell / kCols + 0.5f));
            scene->addChild(s);
        }
        harness().show(scene);
        harness().step();
        screenshot("contact-sheet-" + std::to_string(page));
    }
    EXPECT_TRUE(missing.empty()) << "first missing picture: " << (missing.empty() ? 0 : missing.front());
}

TEST_F(ContentScreens, EachRoleRunsInItsRunPose) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(200, 230, 255, 255)));
    for (int role = 0; role < 4; ++role) {
        CCSpineNode* figure = CCSpineNode::create(role);
        ASSERT_NE(figure, nullptr) << role;
        EXPECT_GT(figure->GetActDuration("run"), 0.0f) << role;
        figure->setPosition(100 + role * 200, 160);
        figure->setScale(1.5f);
        figure->runAction(eng::RepeatForever::create(CCRunSpine::create("run")));
        scene->addChild(figure);
    }
    harness().show(scene);
    harness().step(10);
    screenshot("roles-run");
    // Something is drawn where each role stands.
    for (int role = 0; role < 4; ++role) {
        int inked = 0;
        for (int dy = 0; dy < 120; dy += 4)
            for (int dx = -40; dx <= 40; dx += 4) {
                eng::Color4B c = harness().pixelAt(eng::Vec2(100 + role * 200 + dx, 120 + dy));
                if (!(c.r == 200 && c.g == 230 && c.b == 255)) ++inked;
            }
        EXPECT_GT(inked, 20) << "role " << role;
    }
}

// Each role's run cycle as a strip: one row a role, seven figures a row, each a seventh of the
// cycle further on, for people to look at frame by frame. The figures are drawn, and the cycle
// moves them: neighbouring frames differ.
TEST_F(ContentScreens, EachRoleRunCycleDrawsAsAStripOfFrames) {
    constexpr int kFrames = 7, kRoles = 4;
    const eng::Color4B sky(200, 230, 255, 255);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(sky));
    harness().show(scene);
    // frame k of a role's row joins the scene (kFrames - k) sevenths of that role's cycle before
    // the picture, so from left to right a row runs backwards through its cycle
    std::vector<int> seventh(kRoles, 1);
    for (int role = 0; role < kRoles; ++role) {
        CCSpineNode* probe = CCSpineNode::create(role);
        ASSERT_NE(probe, nullptr) << role;
        seventh[role] = std::max(1, static_cast<int>(probe->GetActDuration("run") * 60.0f / kFrames + 0.5f));
    }
    const int total = kFrames * *std::max_element(seventh.begin(), seventh.end());
    for (int tick = 0; tick < total; ++tick) {
        for (int role = 0; role < kRoles; ++role)
            for (int k = 0; k < kFrames; ++k) {
                if (tick != total - (kFrames - k) * seventh[role]) continue;
                CCSpineNode* figure = CCSpineNode::create(role);
                ASSERT_NE(figure, nullptr) << role;
                figure->setPosition(60 + k * 113, 400 - role * 118);
                figure->setScale(0.62f);
                figure->runAction(eng::RepeatForever::create(CCRunSpine::create("run")));
                scene->addChild(figure);
            }
        harness().step();
    }
    screenshot("roles-run-strip");
    auto inkAt = [&](float x, float y) {
        eng::Color4B c = harness().pixelAt(eng::Vec2(x, y));
        return !(c.r == sky.r && c.g == sky.g && c.b == sky.b);
    };
    for (int role = 0; role < kRoles; ++role) {
        int moved = 0;
        for (int k = 0; k < kFrames; ++k) {
            const float x = 60.0f + k * 113, y = 400.0f - role * 118;
            int inked = 0, differing = 0;
            for (int dy = -10; dy <= 70; dy += 2)
                for (int dx = -40; dx <= 40; dx += 2) {
                    const bool here = inkAt(x + dx, y + dy);
                    inked += here;
                    if (k + 1 < kFrames && here != inkAt(x + 113 + dx, y + dy)) ++differing;
                }
            EXPECT_GT(inked, 40) << "role " << role << " frame " << k;
            if (differing > 10) ++moved;
        }
        EXPECT_GE(moved, kFrames / 2) << "role " << role << " hardly moves through its cycle";
    }
}

// The knocking wolf and bull cannot be beaten, so they must not look like the wolf and bull the
// tutorial teaches the player to hit: each stands beside its beatable kin, and their colours differ.
TEST_F(ContentScreens, KnockersStandApartFromTheBeatableWolfAndBull) {
    const eng::Color4B sky(200, 230, 255, 255);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(sky));
    const int codes[] = {5, 160, 6, 159};
    for (int i = 0; i < 4; ++i) {
        CCSpineNode* figure = CCSpineNode::create(codes[i]);
        ASSERT_NE(figure, nullptr) << codes[i];
        figure->setPosition(130 + i * 180, 140);
        figure->setScale(2.0f);
        scene->addChild(figure);
    }
    harness().show(scene);
    harness().step();
    screenshot("knockers-beside-beatable");
    // The figures stand in the same pose, so compare them point by point: much of a knocker's
    // drawn points (two in five) must differ clearly in colour from its kin's.
    for (int pair = 0; pair < 2; ++pair) {
        const float kinX = 130.0f + pair * 360, knockerX = kinX + 180;
        int inked = 0, differing = 0;
        for (int dy = 0; dy < 200; dy += 2)
            for (int dx = -70; dx <= 70; dx += 2) {
                eng::Color4B a = harness().pixelAt(eng::Vec2(kinX + dx, 130 + dy));
                eng::Color4B b = harness().pixelAt(eng::Vec2(knockerX + dx, 130 + dy));
                if (b.r == sky.r && b.g == sky.g && b.b == sky.b) continue;
                ++inked;
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
            }
        EXPECT_GT(inked, 400) << codes[pair * 2 + 1];
        EXPECT_GT(differing * 5, inked * 2) << "knocker " << codes[pair * 2 + 1] << " looks like " << codes[pair * 2];
    }
}

// A barrier is passed by sliding under it: its spikes must end above the sliding runner, with sky
// showing between, and a sliding runner under each barrier is not drawn through the spikes.
TEST_F(ContentScreens, BarrierSpikesEndAboveTheSlidingRunner) {
    const eng::Color4B sky(200, 230, 255, 255);
    constexpr float kGround = 100, kX = 400;
    auto isSky = [&](eng::Color4B c) { return c.r == sky.r && c.g == sky.g && c.b == sky.b; };
    // The sliding runner alone: the top of its figure.
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(sky));
    CCSpineNode* runner = CCSpineNode::create(0);
    ASSERT_NE(runner, nullptr);
    runner->setPosition(kX, kGround);
    runner->runAction(CCRunSpine::create("slip"));
    scene->addChild(runner);
    harness().show(scene);
    harness().step(15);
    float runnerTop = kGround;
    for (float y = kGround; y < kGround + 150; y += 1)
        for (float x = kX - 80; x <= kX + 80; x += 2)
            if (!isSky(harness().pixelAt(eng::Vec2(x, y)))) runnerTop = y;
    // Each barrier alone: the lowest drawn point between its posts.
    for (int code : {155, 156, 157}) {
        eng::Scene* alone = eng::Scene::create();
        alone->addChild(eng::LayerColor::create(sky));
        CGameEnemy* barrier = CGameEnemy::create(kX, kGround, code);
        ASSERT_NE(barrier, nullptr) << code;
        alone->addChild(barrier);
        harness().show(alone);
        harness().step();
        float lowest = kGround + 200;
        for (float y = kGround + 200; y > kGround; y -= 1)
            // Between the posts, a pixel clear of their edges (a post's edge may land one pixel
            // either way).
            for (float x = kX - 10; x <= kX + 8; x += 2)
                if (!isSky(harness().pixelAt(eng::Vec2(x, y)))) lowest = y;
        EXPECT_GT(lowest, runnerTop + 6) << "barrier " << code << " spikes reach the sliding runner";
    }
    // The picture: the three barriers, each with a runner sliding under it.
    eng::Scene* row = eng::Scene::create();
    row->addChild(eng::LayerColor::create(sky));
    for (int i = 0; i < 3; ++i) {
        row->addChild(CGameEnemy::create(160 + i * 240, kGround, 155 + i));
        CCSpineNode* slider = CCSpineNode::create(i);
        slider->setPosition(160 + i * 240, kGround);
        slider->runAction(CCRunSpine::create("slip"));
        row->addChild(slider);
    }
    harness().show(row);
    harness().step(15);
    screenshot("barriers-with-sliding-runner");
}

// The far hills as the run lays them (stage 0: one picture centred, bottom 50 above the screen's
// foot; stages 1 and 3: pictures side by side): no hard vertical edge where a picture ends, and
// the lowest rows fade out, so nothing flat shows where the ground opens.
TEST_F(ContentScreens, FarHillsEndWithoutEdgesAndFadeOutBelow) {
    const eng::Color4B sky(200, 230, 255, 255);
    struct Lay {
        int id;
        float x, y;
    };
    const Lay lays[] = {{3050, 80, 50}, {7129, -400, 200}, {7130, 400, 200}};
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(sky));
    for (const Lay& l : lays) {
        eng::Sprite* s = CCImageManager::shared()->GetCCSpriteById(l.id);
        ASSERT_NE(s, nullptr) << l.id;
        s->setAnchorPoint(eng::Vec2(0, 0));
        s->setPosition(l.x, l.y);
        scene->addChild(s);
    }
    harness().show(scene);
    harness().step();
    screenshot("far-hills");
    auto jump = [&](float x, float y) {
        eng::Color4B a = harness().pixelAt(eng::Vec2(x - 2, y)), b = harness().pixelAt(eng::Vec2(x + 2, y));
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // Stage 0's picture ends at x 80 and 720; its bottom row at y 50.
    for (float y = 52; y < 200; y += 4) {
        EXPECT_LT(jump(80, y), 60) << "edge at x 80, y " << y;
        EXPECT_LT(jump(720, y), 60) << "edge at x 720, y " << y;
    }
    for (float x = 90; x < 710; x += 10) {
        eng::Color4B c = harness().pixelAt(eng::Vec2(x, 51));
        EXPECT_LT(std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b), 30) << "bottom at x " << x;
    }
    // Stages 1 and 3 meet at x 400.
    for (float y = 202; y < 480; y += 4) EXPECT_LT(jump(400, y), 60) << "seam at y " << y;
}
