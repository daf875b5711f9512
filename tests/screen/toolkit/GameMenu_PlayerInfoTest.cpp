// The status bar: the experience bar's scale, the values read back from the glyphs drawn, their
// refresh on the next frame, the large-value sign, the level's digits drawn clean on the badge,
// and the shop buttons.
#include <gtest/gtest.h>

#include <iterator>

#include "ToolkitScreen.h"
#include "engine/Image.h"
#include "engine/Texture.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/GameMenu_PlayerInfo.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

using namespace toolkittest;
using eng::Vec2;

namespace {

constexpr float kRowY = 480 - 48;

TEST(GameMenu_PlayerInfoScale, ExperienceBarShowsTheShareOfTheCurrentLevel) {
    struct Case {
        int level, exp;
        float scale;
    };
    const Case cases[] = {
        {1, 10, 0.7f},
        {3, 100, 1.4f * 10 / 120},
        {1, 0, 0},
        {24, 32080 + 2050, 0.7f},  // the first 23 levels take 32080; half of level 24's 4100
        {25, 0, 1},
        {25, 999999, 1},
        {40, 5, 1},
        // a save whose experience and level disagree stays within the bar
        {3, 50, 0},
        {1, 500, 1.4f},
        {0, 10, 0.7f},
        {-3, 10, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " exp " << c.exp);
        EXPECT_NEAR(GameMenu_PlayerInfo::expBarScale(c.level, c.exp), c.scale, 1e-4);
    }
}

class GameMenu_PlayerInfoTest : public ToolkitScreen {
protected:
    GameMenu_PlayerInfo* showBar() {
        GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create();
        scene()->addChild(bar);
        harness().step();
        return bar;
    }
    // The number node of the values layer standing at (x, row).
    static CDrawNumber* numberAt(GameMenu_PlayerInfo* bar, float x) {
        for (CDrawNumber* n : all<CDrawNumber>(bar->getChildByTag(GameMenu_PlayerInfo::kValuesTag)))
            if (n->getPosition() == Vec2(x, kRowY)) return n;
        return nullptr;
    }
    static void setProfile(int level, int exp, int gold, int diamonds) {
        stuAppSave_tag& save = profile().appSave;
        save.level = level;
        save.exp = exp;
        save.gold = gold;
        save.diamonds = diamonds;
    }
};

TEST_F(GameMenu_PlayerInfoTest, ShowsTheProfileAndRefreshesOnTheNextFrame) {
    setProfile(7, 1200, 1234, 56);
    GameMenu_PlayerInfo* bar = showBar();
    EXPECT_EQ(digitsShown(numberAt(bar, 55), 5150), "7");
    EXPECT_EQ(digitsShown(numberAt(bar, 344), 5153), "1234");
    EXPECT_EQ(digitsShown(numberAt(bar, 574), 5153), "56");
    screenshot("status_bar");

    setProfile(12, 3000, 999998, 0);
    harness().step();
    EXPECT_EQ(digitsShown(numberAt(bar, 55), 5150), "12");
    EXPECT_EQ(digitsShown(numberAt(bar, 344), 5153), "999998");
    EXPECT_EQ(digitsShown(numberAt(bar, 574), 5153), "0");
    EXPECT_EQ(bar->getChildrenCount(), 4u) << "one values layer and three button menus";
}

TEST_F(GameMenu_PlayerInfoTest, LargeBalancesShowOneAndTheSignFurtherLeft) {
    struct Case {
        int gold, diamonds;
        float goldX, diamondX;
        bool goldSign, diamondSign;
    };
    const Case cases[] = {
        {999998, 5, 344, 574, false, false},
        {999999, 5, 314, 574, true, false},
        {12, 2000000, 344, 544, false, true},
    };
    GameMenu_PlayerInfo* bar = showBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gold " << c.gold << " diamonds " << c.diamonds);
        setProfile(3, 100, c.gold, c.diamonds);
        harness().step();
        CDrawNumber* gold = numberAt(bar, c.goldX);
        CDrawNumber* diamonds = numberAt(bar, c.diamondX);
        ASSERT_NE(gold, nullptr);
        ASSERT_NE(diamonds, nullptr);
        EXPECT_EQ(digitsShown(gold, 5153), c.goldSign ? "1" : std::to_string(c.gold));
        EXPECT_EQ(digitsShown(diamonds, 5153), c.diamondSign ? "1" : std::to_string(c.diamonds));
        for (auto [number, sign] : {std::pair{gold, c.goldSign}, std::pair{diamonds, c.diamondSign}}) {
            const size_t glyphs = digitsShown(number, 5153).size();
            ASSERT_EQ(number->getChildrenCount(), glyphs + (sign ? 1 : 0));
            if (sign) {
                eng::Node* s = number->getChildren().back();
                // 5 points after the centred "1", on the digits' centre line
                EXPECT_EQ(s->getPosition(), Vec2(number->getContentSize().width / 2 + 5, 0));
                EXPECT_EQ(s->getAnchorPoint(), Vec2(0, 0.5f));
            }
        }
    }
    setProfile(25, 60000, 999999, 1000000);
    harness().step();
    screenshot("status_bar_large");
}

// The level's digits stand on the badge whole and alone: beside their cells, and on the edge
// columns of each cell, the badge shows exactly as it does without digits (no sliver of a
// neighbouring glyph), while the middle of each cell carries its digit.
TEST_F(GameMenu_PlayerInfoTest, LevelDigitsStandCleanOnTheBadge) {
    // the badge's centre; the level strip's step
    constexpr int kBadgeX = 55;
    constexpr int kStep = 16;
    // the badge's opaque middle, where two digits fit
    constexpr int kLeft = 39;
    constexpr int kRight = 71;
    constexpr int kHalfRow = 11;  // half the strip's height
    auto at = [&](int x, int y) { return harness().pixelAt(Vec2(x + 0.5f, kRowY + y + 0.5f)); };

    // The badge alone, as the bar draws it without the digits.
    eng::Sprite* badge = PanelParts::picture(5070);
    ASSERT_NE(badge, nullptr);
    badge->setPosition(Vec2(kBadgeX, kRowY));
    scene()->addChild(badge);
    harness().step();
    std::vector<eng::Color4B> plain;
    for (int y = -kHalfRow; y < kHalfRow; ++y)
        for (int x = kLeft; x < kRight; ++x) plain.push_back(at(x, y));
    scene()->removeChild(badge);

    constexpr int kCrop = 50;
    constexpr int kGap = 2;
    constexpr int kZoom = 3;
    const int levels[] = {1, 9, 10, 20, 25};
    const int shots = static_cast<int>(std::size(levels));
    eng::Image zoom((shots * kCrop + (shots - 1) * kGap) * kZoom, kCrop * kZoom);
    setProfile(1, 0, 0, 0);
    GameMenu_PlayerInfo* bar = showBar();
    for (int k = 0; k < shots; ++k) {
        const std::string digits = std::to_string(levels[k]);
        SCOPED_TRACE("level " + digits);
        setProfile(levels[k], 0, 0, 0);
        harness().step();
        EXPECT_EQ(digitsShown(numberAt(bar, kBadgeX), 5150), digits);
        const int first = kBadgeX - static_cast<int>(digits.size()) * kStep / 2;
        const int end = first + static_cast<int>(digits.size()) * kStep;
        std::vector<int> inkInCell(digits.size(), 0);
        size_t i = 0;
        for (int y = -kHalfRow; y < kHalfRow; ++y) {
            for (int x = kLeft; x < kRight; ++x, ++i) {
                const bool inCells = x >= first && x < end;
                const int column = inCells ? (x - first) % kStep : -1;
                const bool clear = !inCells || column == 0 || column == kStep - 1;
                if (clear) {
                    EXPECT_EQ(at(x, y), plain[i]) << "ink at x " << x << " row " << y;
                } else if (!(at(x, y) == plain[i])) {
                    ++inkInCell[(x - first) / kStep];
                }
            }
        }
        for (size_t d = 0; d < digits.size(); ++d) EXPECT_GT(inkInCell[d], 40) << "digit " << d << " drew nothing";
        for (int y = 0; y < kCrop * kZoom; ++y)
            for (int x = 0; x < kCrop * kZoom; ++x)
                zoom.setPixel(k * (kCrop + kGap) * kZoom + x, y,
                              at(kBadgeX - kCrop / 2 + x / kZoom, kCrop / 2 - 1 - y / kZoom));
    }
    // The five badges side by side, each pixel shown three times as large, for the eye.
    scene()->removeChild(bar);
    eng::Texture* texture = eng::Texture::createWithPixels(zoom.data(), zoom.width(), zoom.height());
    ASSERT_NE(texture, nullptr);
    eng::Sprite* enlarged = eng::Sprite::createWithTexture(texture);
    ASSERT_NE(enlarged, nullptr);
    enlarged->setPosition(Vec2(400, 240));
    scene()->addChild(enlarged);
    harness().step();
    screenshot("status_bar_level_badges_zoomed");
}

TEST_F(GameMenu_PlayerInfoTest, ShopButtonsPushTheShopUnlessOneIsOpen) {
    static int made = 0;
    made = 0;
    ScreenRegistry::registerScreen(LinkedScreen::Shop, []() -> eng::Scene* {
        ++made;
        return eng::Scene::create();
    });
    GameMenu_PlayerInfo* bar = showBar();
    const float xs[] = {415, 645, 735};
    for (float x : xs) {
        SCOPED_TRACE(x);
        const size_t before = eng::Director::shared().getSceneCount();
        harness().tap(Vec2(x, kRowY));
        harness().step(40);
        EXPECT_EQ(eng::Director::shared().getSceneCount(), before + 1);
        eng::Director::shared().popScene();
        harness().step(2);
    }
    EXPECT_EQ(made, 3);
    // While a shop is open the buttons only click.
    int shopStandIn = 0;
    profile().liveShop = reinterpret_cast<eng::Layer*>(&shopStandIn);
    harness().tap(Vec2(415, kRowY));
    harness().step(40);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
    profile().liveShop = nullptr;
    ScreenRegistry::registerScreen(LinkedScreen::Shop, nullptr);
    // The buttons sit in game menus of priority 1.
    for (CCMyMenu* menu : all<CCMyMenu>(bar)) EXPECT_EQ(menu->getPriority(), 1);
    EXPECT_EQ(all<CCMyMenu>(bar).size(), 3u);
}

}  // namespace
