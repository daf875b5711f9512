// A single run played to its end: the revive offer given up, the settlement written to the save
// file, the task panel, the result screen and its level-up panel, and the ways out of the run.
#include "run/GameState_Game_End.h"
#include "run/GameState_Game_Relive.h"
#include "run/GameState_Game_ShowTask.h"
#include "run/GameState_LevelUp.h"
#include "run/logic/LevelTable.h"
#include "run/logic/TaskRules.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"

using runendtest::RunEndScreen;
using runendtest::all;
using runendtest::labelTexts;

namespace {
GameState_Game_Relive* offerOf(CGameLayer* run) {
    return dynamic_cast<GameState_Game_Relive*>(run->getChildByTag(CGameLayer::TAG_RELIVE_PANEL));
}
GameState_Game_ShowTask* tasksOf(CGameLayer* run) {
    return dynamic_cast<GameState_Game_ShowTask*>(run->getChildByTag(CGameLayer::TAG_TASK_PANEL));
}
GameState_Game_End* resultOf(CGameLayer* run) {
    return dynamic_cast<GameState_Game_End*>(run->getChildByTag(CGameLayer::TAG_END_PANEL));
}
eng::Menu* pauseMenuOf(CGameLayer* run) {
    return dynamic_cast<eng::Menu*>(run->getChildByTag(CGameLayer::TAG_PAUSE_MENU));
}
}  // namespace

// Give up on the offer: the save file on disk holds the run's values; the task panel is up over
// the standing run and the pause button does nothing.
TEST_F(RunEndScreen, GivingUpSettlesTheRunIntoTheSaveFile) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    const stuAppSave_tag before = profile().appSave;
    const int role = before.currentRole;
    ASSERT_TRUE(untilPanel(CGameLayer::TAG_RELIVE_PANEL));
    screenshot("runend-revive-offer");
    GameState_Game_Relive* offer = offerOf(layer);
    ASSERT_NE(offer, nullptr);

    const int distance = layer->distance, score = layer->score, gold = layer->gold;
    const int kills = track().kills, jumps = profile().runJumps, items = layer->itemsTaken;
    tapMenu(offer->getGiveUpMenu());

    EXPECT_EQ(layer->getChildByTag(CGameLayer::TAG_RELIVE_PANEL), nullptr);
    ASSERT_NE(tasksOf(layer), nullptr);
    ASSERT_NE(pauseMenuOf(layer), nullptr);
    EXPECT_FALSE(pauseMenuOf(layer)->isEnabled());
    EXPECT_EQ(track().speed, 0.0);
    EXPECT_EQ(layer->layerStep, 0.0);
    EXPECT_EQ(layer->farLayerStep, 0.0);
    EXPECT_EQ(profile().runKills, kills);

    int32_t taskExp = 0, taskGold = 0;
    for (const stuTaskReward_tag& r : profile().taskRewards) {
        taskExp += r.exp;
        taskGold += r.gold;
    }
    const int32_t exp = before.exp + LevelTable::runExp(distance) + taskExp;
    const std::vector<uint8_t> file = dataFile(CCTotalManager::kSaveFile);
    ASSERT_EQ(file.size(), stuAppSave_tag::kSize);
    struct Field {
        const char* name;
        size_t offset;
        int32_t expected;
    };
    const Field fields[] = {
        {"level", 104, LevelTable::levelAfter(before.level, exp)},
        {"exp", 108, exp},
        {"gold", 112, before.gold + gold + taskGold},
        {"total score", 140 + 4 * STAT_TOTAL_SCORE, before.stats[STAT_TOTAL_SCORE] + score},
        {"total distance", 140 + 4 * STAT_TOTAL_DISTANCE, before.stats[STAT_TOTAL_DISTANCE] + distance},
        {"total gold", 140 + 4 * STAT_TOTAL_GOLD, before.stats[STAT_TOTAL_GOLD] + gold + taskGold},
        {"total kills", 140 + 4 * STAT_TOTAL_KILLS, before.stats[STAT_TOTAL_KILLS] + kills},
        {"total jumps", 140 + 4 * STAT_TOTAL_JUMPS, before.stats[STAT_TOTAL_JUMPS] + jumps},
        {"total items", 140 + 4 * STAT_TOTAL_ITEMS, before.stats[STAT_TOTAL_ITEMS] + items},
        {"best score", 140 + 4 * STAT_BEST_SCORE, std::max(before.stats[STAT_BEST_SCORE], score)},
        {"best distance", 140 + 4 * STAT_BEST_DISTANCE, std::max(before.stats[STAT_BEST_DISTANCE], distance)},
        {"spare", 140 + 4 * STAT_SPARE, 0},
        {"role runs", 232 + 4 * size_t(role), before.roleRuns[role] + 1},
    };
    for (const Field& f : fields) EXPECT_EQ(le32(file, f.offset), f.expected) << f.name;
    screenshot("runend-task-panel");
}
