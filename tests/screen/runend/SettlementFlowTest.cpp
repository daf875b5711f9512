// A single run played to its end: the revive offer given up, the settlement written to the save
// file, the task panel, the result screen and its level-up panel, and the ways out of the run.
#include <algorithm>

#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/TouchDispatcher.h"
#include "run/GameState_Game_End.h"
#include "run/GameState_Game_Relive.h"
#include "run/GameState_Game_ShowTask.h"
#include "run/GameState_LevelUp.h"
#include "run/logic/LevelTable.h"
#include "run/logic/TaskRules.h"
#include "tests/screen/runend/RunEndScreen.h"

using runendtest::all;
using runendtest::labelTexts;
using runendtest::RunEndScreen;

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
    return dynamic_cast<eng::Menu*>(run->hud->getChildByTag(CGameLayer::TAG_PAUSE_MENU));
}
bool has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}
std::string text(unsigned id) { return CCResManager::shared()->GetText(id); }
}  // namespace

// Dies, gives up on the offer and steps once: the task panel is up.
#define GIVE_UP(layer)                                         \
    do {                                                       \
        ASSERT_TRUE(untilPanel(CGameLayer::TAG_RELIVE_PANEL)); \
        ASSERT_NE(offerOf(layer), nullptr);                    \
        tapMenu(offerOf(layer)->getGiveUpMenu());              \
        ASSERT_NE(tasksOf(layer), nullptr);                    \
    } while (0)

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

// The panel shows the three tasks as they stood, marks the one this run completed with its reward
// from the 20th frame, and shows the replacement from the 300th; cumulative tasks show their count.
TEST_F(RunEndScreen, TaskPanelShowsThreeTasksThenTheirReplacements) {
    stuAppSave_tag& save = profile().appSave;
    const int types[3] = {TASK_RUNS, TASK_TOTAL_SCORE, TASK_TOTAL_RELIVES};  // only the first is met
    for (int i = 0; i < 3; ++i) save.tasks[i] = stuTaskSlot_tag{types[i], 0, {}, {}};
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    GIVE_UP(layer);
    GameState_Game_ShowTask* panel = tasksOf(layer);
    eng::TableView* table = panel->getTableView();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->numberOfCells(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(table->cellAtIndex(i), nullptr);
        EXPECT_TRUE(has(labelTexts(table->cellAtIndex(i)), text(10 * unsigned(types[i] + 1))));
    }
    const stuTaskSlot_tag replacement = save.tasks[0];
    ASSERT_NE(replacement.type, TASK_RUNS);
    const stuTaskDef_tag* paid = TaskRules::row(TASK_RUNS, 0);
    EXPECT_EQ(profile().taskRewards[0].exp, paid->exp);
    EXPECT_EQ(profile().taskRewards[1].exp, 0);

    ASSERT_TRUE(stepUntil([&] { return panel->getFrameCount() >= GameState_Game_ShowTask::kMarkFrame; }, 40));
    eng::TableViewCell* done = table->cellAtIndex(0);
    EXPECT_NE(done->getChildByTag(GameState_Game_ShowTask::TAG_DONE_MARK), nullptr);
    EXPECT_TRUE(has(labelTexts(done), text(130)));  // the completed task's own text
    EXPECT_EQ(table->cellAtIndex(1)->getChildByTag(GameState_Game_ShowTask::TAG_DONE_MARK + 1), nullptr);
    const std::vector<std::string> progress = labelTexts(table->cellAtIndex(1));
    EXPECT_TRUE(has(progress, std::to_string(save.tasks[1].progress[1])));
    EXPECT_TRUE(has(progress, "/"));
    EXPECT_TRUE(has(progress, "50000"));
    EXPECT_EQ(save.tasks[1].progress[1], layer->score);
    ASSERT_NE(panel->getChildByTag(GameState_Game_ShowTask::TAG_REWARD_HEADING), nullptr);
    eng::Node* expRow = panel->getChildByTag(GameState_Game_ShowTask::TAG_REWARD_EXP);
    eng::Node* goldRow = panel->getChildByTag(GameState_Game_ShowTask::TAG_REWARD_GOLD);
    ASSERT_NE(expRow, nullptr);
    ASSERT_NE(goldRow, nullptr);
    EXPECT_TRUE(has(labelTexts(expRow), std::to_string(paid->exp)));
    EXPECT_TRUE(has(labelTexts(goldRow), std::to_string(paid->gold)));
    EXPECT_EQ(panel->getChildByTag(GameState_Game_ShowTask::TAG_REWARD_EXP + 1), nullptr);
    harness().step(40);  // the mark has faded in
    screenshot("runend-task-panel-rewards");

    ASSERT_TRUE(stepUntil([&] { return panel->getFrameCount() >= GameState_Game_ShowTask::kClearFrame; }, 320));
    EXPECT_EQ(table->cellAtIndex(0)->getChildByTag(GameState_Game_ShowTask::TAG_DONE_MARK), nullptr);
    EXPECT_TRUE(has(labelTexts(table->cellAtIndex(0)), text(unsigned(10 * (replacement.type + 1) + replacement.step))));
    for (int tag : {200, 300, 400}) EXPECT_EQ(panel->getChildByTag(tag), nullptr) << tag;
    for (const stuTaskReward_tag& r : profile().taskRewards) EXPECT_EQ(r.exp + r.gold, 0);
}

// The task panel's button opens the result screen with the run's six results; its two buttons
// lead to a new run or to the main menu.
TEST_F(RunEndScreen, ResultScreenLeadsToANewRunOrTheMainMenu) {
    struct Case {
        const char* name;
        bool upper;
        GameStateType next;
    };
    const Case cases[] = {{"upper: a new run", true, GS_RUN}, {"lower: the main menu", false, GS_MAIN_MENU}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RandomSource::game().seed48(kSeed);
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        GIVE_UP(layer);
        tapMenu(tasksOf(layer)->getMenu());
        EXPECT_EQ(tasksOf(layer), nullptr);
        GameState_Game_End* end = resultOf(layer);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->getChildByTag(GameState_Game_End::TAG_LEVEL_UP), nullptr);
        EXPECT_FALSE(pauseMenuOf(layer)->isEnabled());
        const CCTotalManager& p = profile();
        const int values[6] = {p.runScore, p.runDistance, p.runGold, p.runKills, p.runJumps, p.runItems};
        EXPECT_EQ(p.runScore, layer->score);
        EXPECT_EQ(p.runDistance, layer->distance);
        std::vector<std::string> rows;
        for (int k = 0; k < 6; ++k) {
            rows.push_back(text(580 + unsigned(k)));
            rows.push_back(std::to_string(values[k]));
        }
        EXPECT_EQ(labelTexts(end->getResultRows()), rows);
        if (c.upper) screenshot("runend-result");

        harness().keyBack();  // the pause entry is refused while the result screen is up
        harness().step(1);
        EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);

        tapMenu(c.upper ? end->getUpperMenu() : end->getLowerMenu());
        harness().step(1);
        CGameScene* scene = dynamic_cast<CGameScene*>(runningScene());
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getState(), c.next);
        if (c.next == GS_RUN) {
            ASSERT_NE(run(), nullptr);
            EXPECT_EQ(run()->getChildByTag(CGameLayer::TAG_END_PANEL), nullptr);
            EXPECT_EQ(run()->distance, 0);
        } else {
            EXPECT_EQ(run(), nullptr);
        }
    }
}

// A run that raises the level: the level-up panel stands over the result screen and keeps its
// buttons from being pressed; a cancelled touch does not lock it; closing it pays 50 gold per
// level and a diamond, once, into the save file.
TEST_F(RunEndScreen, LevelUpPanelPaysItsRewardOnceOnClosing) {
    stuAppSave_tag& save = profile().appSave;
    save.level = 1;
    save.exp = 95;  // past the thresholds of levels 2 (20) and 3 (90)
    profile().levelAtRunStart = 1;
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    GIVE_UP(layer);
    const int32_t level = save.level;
    ASSERT_GE(level, 3);
    tapMenu(tasksOf(layer)->getMenu());
    GameState_Game_End* end = resultOf(layer);
    ASSERT_NE(end, nullptr);
    auto* levelUp = dynamic_cast<GameState_LevelUp*>(end->getChildByTag(GameState_Game_End::TAG_LEVEL_UP));
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getLevel(), level);
    EXPECT_TRUE(has(labelTexts(levelUp), text(698 + unsigned(level))));
    screenshot("runend-level-up");

    const int32_t gold = save.gold, diamonds = save.diamonds, totalGold = save.stats[STAT_TOTAL_GOLD];
    tapMenu(end->getUpperMenu());  // swallowed by the panel
    tapMenu(end->getLowerMenu());
    harness().step(1);
    EXPECT_EQ(run(), layer);
    EXPECT_EQ(runningScene(), layer->getParent());

    eng::MenuItem* close = itemOf(levelUp->getMenu());
    ASSERT_NE(close, nullptr);
    const eng::Vec2 at =
        close->convertToWorldSpace(eng::Vec2(close->getContentSize().width / 2, close->getContentSize().height / 2));
    harness().press(at);
    harness().step(1);
    EXPECT_TRUE(levelUp->isTouchTracked());
    eng::TouchDispatcher::shared().touchCancelled(0);
    harness().step(1);
    EXPECT_FALSE(levelUp->isTouchTracked());
    EXPECT_EQ(save.gold, gold);

    harness().tap(at);
    harness().step(1);
    EXPECT_EQ(end->getChildByTag(GameState_Game_End::TAG_LEVEL_UP), nullptr);
    EXPECT_EQ(profile().levelAtRunStart, level);
    const std::vector<uint8_t> file = dataFile(CCTotalManager::kSaveFile);
    ASSERT_EQ(file.size(), stuAppSave_tag::kSize);
    EXPECT_EQ(le32(file, 112), gold + 50 * level);
    EXPECT_EQ(le32(file, 116), diamonds + 1);
    EXPECT_EQ(le32(file, 140 + 4 * STAT_TOTAL_GOLD), totalGold + 50 * level);

    harness().tap(at);  // nothing is there any more
    harness().step(1);
    EXPECT_EQ(save.gold, gold + 50 * level);
    EXPECT_EQ(save.diamonds, diamonds + 1);
}
