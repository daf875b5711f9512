/*
 * Checks two lookup tables row by row: enemy codes to kind, animation, sound and size, and box
 * contents to tool kind and skin. Codes outside the tables must give a plain EK_NONE or TT_NONE
 * entry instead of failing. Enemy sizes are also compared with the track's own functions, because
 * both sides have to agree on contact. The random draws are scripted, so their order and number
 * are part of the check.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/logic/RandomSource.h"
#include "run/logic/ToolTable.h"
#include "track/logic/EnemyTable.h"
#include "track/logic/TrackTables.h"

namespace {
// Makes EXPECT_EQ compare characters instead of addresses. Null is caught first, since a
// std::string must not be built from it.
std::string str(const char* s) { return s ? s : ""; }
}  // namespace

TEST(EnemyTable, CodesToKindsAndTheirParts) {
    struct Case {
        int code;
        EnemyKindType kind;
        int skeleton;
        const char* idle;
        bool mirrored;
        const char* knockOut;
        int sound;
        float sides, bottom;
    };
    // Codes are not a gapless index: 2 has no enemy, and codes 0 and 1 are kinds 1 and 2, while
    // from 3 to 8 code and kind number agree. A skeleton of -1 does not mean that there is no
    // enemy, as the barrier shows.
    const Case cases[] = {
        {0, EK_GROUND_1, 0, "standby", true, "fly", 16, 40, 45},
        {1, EK_GROUND_2, 1, "standby", true, "fly", 18, 37, 45},
        {3, EK_GROUND_3, 3, "standby", true, "fly", 21, 23, 45},
        {4, EK_GROUND_4, 4, "standby", true, "fly", 23, 41, 51},
        {5, EK_GROUND_5, 5, "standby", true, "fly", 23, 40, 50},
        {6, EK_GROUND_6, 6, "standby", true, "fly", 21, 39, 49},
        {7, EK_GROUND_7, 7, "standby", true, "fly", 22, 21, 46},
        {8, EK_GROUND_8, 8, "standby", true, "fly", 23, 38, 41},
        {151, EK_HAZARD, 151, "animation", false, nullptr, 0, 25, 25},
        {154, EK_HAZARD, 154, "animation", false, nullptr, 0, 25, 25},
        {158, EK_KNOCKER, 158, "animation", true, nullptr, 0, 30, 17},
        {161, EK_ROCK, 161, "stand_by", false, "breaking", 46, 20, 30},
        {150, EK_DROPPER, 150, nullptr, false, nullptr, 0, 50, 40},
        {156, EK_BARRIER, -1, nullptr, false, nullptr, 0, 50, 60},
        {2, EK_NONE, -1, nullptr, false, nullptr, 0, 0, 0},
        {164, EK_NONE, -1, nullptr, false, nullptr, 0, 0, 0},
        {-5, EK_NONE, -1, nullptr, false, nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EnemySpec s = EnemyTable::forCode(c.code);
        EXPECT_EQ(s.kind, c.kind) << c.code;
        EXPECT_EQ(s.skeleton, c.skeleton) << c.code;
        EXPECT_EQ(str(s.idleAnimation), str(c.idle)) << c.code;
        EXPECT_EQ(s.mirrored, c.mirrored) << c.code;
        EXPECT_EQ(str(s.knockOut), str(c.knockOut)) << c.code;
        EXPECT_EQ(s.knockOutSound, c.sound) << c.code;
        EXPECT_FLOAT_EQ(s.centerToSides, c.sides) << c.code;
        EXPECT_FLOAT_EQ(s.centerToBottom, c.bottom) << c.code;
        // The track's contact tests read the same sizes.
        EXPECT_FLOAT_EQ(track::enemyHalfWidth(s.kind), c.sides) << c.code;
        // The centre lies halfway up, so code 4 with 51 below it is 102 high.
        EXPECT_FLOAT_EQ(track::enemyHitHeight(s.kind), 2 * c.bottom) << c.code;
    }
    // The point passed in is the enemy's centre. Code 4 reaches 41 to each side and 51 down, so
    // the box starts at y -31 and is 82 wide.
    _BoundingBox box = EnemyTable::hitBox(EnemyTable::forCode(4), {10, 20});
    EXPECT_FLOAT_EQ(box.actual.y, 20 - 51);
    EXPECT_FLOAT_EQ(box.actual.width, 82);
    EXPECT_EQ(EnemyTable::barrierHeight(155), 70);
    EXPECT_EQ(EnemyTable::barrierHeight(156), 80);
    EXPECT_EQ(EnemyTable::barrierHeight(157), 90);
    // The order inside the triple matters and is not numeric: the middle number comes first. Each
    // code moves the numbers up by 3.
    EXPECT_EQ(EnemyTable::barrierImages(155), (std::array<int, 3>{4008, 4007, 4009}));
    EXPECT_EQ(EnemyTable::barrierImages(157), (std::array<int, 3>{4014, 4013, 4015}));
}

TEST(ToolTable, ContentsSkinsAndDraws) {
    struct Case {
        int content;
        int role;
        ToolType kind;
        const char* skin;
    };
    // Food has a skin for each role from 0 to 3, and a larger role such as 9 gets the one of role
    // 3. Coins have a kind but no skin.
    const Case cases[] = {
        {TC_FOOD, 0, TT_FOOD, "dj_taozi"},
        {TC_FOOD, 1, TT_FOOD, "dj_rou"},
        {TC_FOOD, 2, TT_FOOD, "dj_tangseng10"},
        {TC_FOOD, 3, TT_FOOD, "dj_baigujing10"},
        {TC_FOOD, 9, TT_FOOD, "dj_baigujing10"},
        {TC_DOUBLE_GOLD, 0, TT_DOUBLE_GOLD, "dj_shuangbeijinbi"},
        {TC_NONE, 0, TT_NONE, nullptr},
        {TC_GOURD, 0, TT_GOURD, "dj_hulu"},
        {TC_BUDDHA, 0, TT_BUDDHA, "dj_rulai"},
        {TC_CLOUD, 0, TT_CLOUD, "dj_xiangyun0"},
        {TC_SHIELD, 0, TT_SHIELD, "dj_jingangfu"},
        {TC_DIAMOND, 0, TT_DIAMOND, "dj_zhunshi0"},
        {TC_COIN_1, 0, TT_COIN_1, nullptr},
        {TC_COIN_2, 0, TT_COIN_2, nullptr},
        {TC_COIN_3, 0, TT_COIN_3, nullptr},
        {11, 0, TT_NONE, nullptr},
        {-1, 0, TT_NONE, nullptr},
    };
    for (const Case& c : cases) {
        ToolSpec s = ToolTable::forContent(c.content, c.role);
        EXPECT_EQ(s.kind, c.kind) << c.content;
        EXPECT_EQ(str(s.skin), str(c.skin)) << c.content << "/" << c.role;
    }
    RandomSource rng;
    // Five values serve four draws. The last call takes 50, rejects the repeated gourd and goes on
    // to 91, so an empty script afterwards proves that exactly one redraw took place.
    rng.script({0, 99, 0, 50, 91});
    EXPECT_EQ(ToolTable::drawContent(rng, ToolTable::SPN_COIN, 3000, -1), TC_COIN_1);  // u 0 at C1 = 0
    EXPECT_EQ(ToolTable::drawContent(rng, ToolTable::SPN_COIN, 3000, -1), TC_COIN_3);
    // At 100 m: u 0 is food; a gourd (u 50) after a gourd is drawn again.
    EXPECT_EQ(ToolTable::drawContent(rng, ToolTable::SPN_ITEM_BOX, 100, TT_DOUBLE_GOLD), TC_FOOD);
    EXPECT_EQ(ToolTable::drawContent(rng, ToolTable::SPN_ITEM_BOX, 100, TT_GOURD), TC_BUDDHA);
    EXPECT_EQ(rng.scriptedLeft(), 0u);
    // An unknown table gives -1, which forContent turns into TT_NONE.
    EXPECT_EQ(ToolTable::drawContent(rng, 99, 100, -1), -1);
    _BoundingBox hit = ToolTable::hitBox({0, 0});
    EXPECT_FLOAT_EQ(hit.actual.height, 78);
    EXPECT_FLOAT_EQ(ToolTable::attackBox({0, 0}).actual.x, 45);
}
