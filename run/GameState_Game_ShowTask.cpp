/*
 * Fills a three-cell table from the saved task slots and redraws it as a frame counter passes two
 * marks. Each cell comes from tableCellAtIndex, which compares the slot's current text number with
 * the one it last showed and so finds the slots whose task has changed. OnTimer drives it all: it
 * raises frameCount first, then calls refreshCells, because tableCellAtIndex reads that same
 * counter to choose between marking a slot and taking over its new task. The reward lines are
 * children of the panel, found again by tag when they are cleared.
 */
#include "run/GameState_Game_ShowTask.h"

#include <cmath>

#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "run/CGameLayer.h"
#include "run/logic/TaskRules.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

using namespace PanelParts;

namespace {
const eng::Size kCell(266, 209);
constexpr float kTableHeight = 209;
constexpr float kMarkFade = 0.5f;
const eng::Vec2 kMarkAt(120, 0);
const eng::Size kTextBox(130, 110);
const eng::Color3B kInk(122, 37, 8);
const eng::Color3B kRewardColour(255, 255, 255);
constexpr float kProgressY = 35;
constexpr int kHeadingText = 1038;
constexpr int kExpText = 1039;
constexpr int kGoldText = 1040;
constexpr float kRewardTop = 210;
constexpr float kRewardStep = 22;
constexpr float kRewardColumn = 70;

// The text of a task: 10 x (type + 1) + step.
int taskText(const stuTaskSlot_tag& task) { return 10 * (task.type + 1) + task.step; }
}  // namespace

GameState_Game_ShowTask* GameState_Game_ShowTask::create(CGameLayer* runLayer) {
    return eng::makeAutoreleased<GameState_Game_ShowTask>(runLayer);
}

// The table holds pointers back to this object as data source and delegate, so both are cleared
// before the object goes. The marks were retained by setDoneMark and are given back here.
GameState_Game_ShowTask::~GameState_Game_ShowTask() {
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
    for (int i = 0; i < kSlots; ++i) setDoneMark(i, nullptr);
}

bool GameState_Game_ShowTask::init(CGameLayer* run) {
    if (!eng::Layer::init()) return false;
    runLayer = run;
    winSize = eng::Director::shared().getWinSize();
    frameCount = 0;
    // showRewards takes a slot with exp other than 0 as paid, so entries left from an earlier run
    // have to be wiped before this run's are written.
    for (stuTaskReward_tag& r : CCTotalManager::shared()->taskRewards) r = stuTaskReward_tag{};

    if (eng::LayerColor* v = veil()) addChild(v);
    eng::MenuItemSprite* item =
        ButtonFactory::labelButton(IMG_FACE_RIGHT, IMG_LABEL_OK, runLayer, eng::menuHandler(&CGameLayer::gameLose));
    if (item) {
        item->setPosition(winSize.width / 2 + 274, winSize.height / 2 - 150 - 44);
        menu = eng::Menu::create(item);
        if (menu) {
            menu->setPosition(0, 0);
            addChild(menu, 1);
        }
    }
    // The table gets its cells from this object, and tableCellAtIndex reads winSize and
    // frameCount, so both are set above.
    tableView = eng::TableView::create(this, eng::Size(winSize.width, kTableHeight));
    if (tableView) {
        tableView->setDirection(eng::ScrollViewDirection::HORIZONTAL);
        tableView->setPosition(0, winSize.height / 2 - 104);
        tableView->setDelegate(this);
        addChild(tableView);
        // With frameCount at 0 this first load records the current text number of each slot and
        // sets no marks. The comparison on frame 20 relies on these numbers.
        tableView->reloadData();
        tableView->setTouchEnabled(false);
    }
    schedule(eng::updateSelector(&GameState_Game_ShowTask::OnTimer), 0);
    return true;
}

void GameState_Game_ShowTask::onEnter() {
    eng::Layer::onEnter();
    frameCount = 0;
}

// The new sprite is retained before the old one is released, so passing the sprite already held
// cannot destroy it. Null just empties the slot.
void GameState_Game_ShowTask::setDoneMark(int slot, eng::Sprite* mark) {
    eng::Sprite*& held = doneMark[size_t(slot)];
    if (mark) mark->retain();
    if (held) held->release();
    held = mark;
}

eng::Size GameState_Game_ShowTask::cellSizeForTable(eng::TableView*) { return kCell; }

unsigned GameState_Game_ShowTask::numberOfCellsInTableView(eng::TableView*) { return kSlots; }

eng::TableViewCell* GameState_Game_ShowTask::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    if (idx >= unsigned(kSlots)) return nullptr;
    const int i = int(idx);
    const stuTaskSlot_tag& task = CCTotalManager::shared()->appSave.tasks[i];
    const int n = taskText(task);
    // Say a slot shows text 21 and its task is then replaced by type 2, step 1, text 10 x 3 + 1 =
    // 31. On frame 20 the numbers differ, so 21 stays recorded and a mark is made; on frame 300
    // this branch records 31 and drops the mark.
    if (shownTextId[idx] == n || frameCount != kMarkFrame) {
        shownTextId[idx] = n;
        setDoneMark(i, nullptr);
    } else if (eng::Sprite* mark = picture(IMG_MARK_DONE)) {
        // The slot holds another task now: its old one was completed in this run.
        mark->setAnchorPoint(eng::Vec2(0.5f, 0));
        mark->setPosition(kMarkAt);
        mark->setOpacity(0);
        mark->runAction(eng::FadeIn::create(kMarkFade));
        setDoneMark(i, mark);
    }

    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = eng::TableViewCell::create();
    if (!cell) return nullptr;
    // A reused cell still carries its old background, words and mark, which would show through the
    // new ones.
    cell->removeAllChildrenWithCleanup(true);

    eng::Sprite* background = picture(IMG_CARD_CELL);
    // Centre used when the background picture is missing: the middle of a third of the window.
    float cx = winSize.width / 6, cy = kCell.height / 2;
    if (background) {
        const eng::Size b = background->getContentSize();
        const float x0 = (winSize.width / 3 - b.width) / 2;
        background->setAnchorPoint(eng::Vec2(0, 0));
        background->setPosition(x0, 0);
        cell->addChild(background);
        cx = x0 + b.width / 2;
        cy = b.height / 2;
    }
    // The words follow the recorded number, not n, so a marked cell still names the completed
    // task.
    if (eng::Label* words = eng::Label::create(text(unsigned(shownTextId[idx])), UiStyle::kFont, UiStyle::kFontSize,
                                               kTextBox, eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)) {
        words->setColor(kInk);
        words->setPosition(cx, cy);
        cell->addChild(words);
    }
    // TAG_DONE_MARK has the same value as TAG_REWARD_EXP, but the marks are children of cells and
    // the reward lines children of the panel, so the tags do not meet.
    if (doneMark[idx]) cell->addChild(doneMark[idx], 10, TAG_DONE_MARK + i);
    addProgress(cell, i, cx);
    return cell;
}

// The count and goal of a cumulative task, always those of the task the slot holds now.
void GameState_Game_ShowTask::addProgress(eng::Node* cell, int slot, float cx) {
    const stuTaskSlot_tag& task = CCTotalManager::shared()->appSave.tasks[slot];
    const int k = TaskRules::progressIndex(task.type);
    const stuTaskDef_tag* row = TaskRules::row(task.type, task.step);
    // Tasks without a progress index, or without a row in the task table, get no count.
    if (k < 0 || !row) return;
    struct Part {
        std::string text;
        float x;
        float anchorX;
    };
    // The count ends 10 left of the centre and the goal starts 10 right of it, so both grow
    // outwards and the slash stays in place whatever their lengths.
    const Part parts[3] = {
        {number(task.progress[k]), cx - 10, 1.0f}, {"/", cx, 0.5f}, {number(row->target), cx + 10, 0.0f}};
    for (const Part& p : parts) {
        eng::Label* l = label(p.text, kInk);
        if (!l) continue;
        l->setAnchorPoint(eng::Vec2(p.anchorX, 0.5f));
        l->setPosition(p.x, kProgressY);
        cell->addChild(l);
    }
}

void GameState_Game_ShowTask::refreshCells() {
    if (!tableView) return;
    for (unsigned i = 0; i < unsigned(kSlots); ++i) tableView->updateCellAtIndex(i);
}

void GameState_Game_ShowTask::OnTimer(float) {
    ++frameCount;
    if (frameCount == kMarkFrame) {
        refreshCells();
        showRewards();
    } else if (frameCount == kClearFrame) {
        refreshCells();
        clearRewards();
    }
}

void GameState_Game_ShowTask::showRewards() {
    const stuTaskReward_tag* rewards = CCTotalManager::shared()->taskRewards;
    const float w = winSize.width, h = winSize.height;
    // Rows count paid slots only, so no gap is left. If slots 0 and 2 paid, they take rows 1 and
    // 2, at 188 and 166 above the middle, with tags 300 and 301 for experience.
    int row = 0;
    for (int j = 0; j < kSlots; ++j) {
        if (rewards[j].exp == 0) continue;
        if (row == 0) showInfo(kHeadingText, w / 2, h / 2 + kRewardTop, 0, TAG_REWARD_HEADING);
        ++row;
        const float y = std::trunc(h / 2 + kRewardTop - kRewardStep * row);
        showInfo(kExpText, w / 2 - kRewardColumn, y, rewards[j].exp, TAG_REWARD_EXP + row - 1);
        showInfo(kGoldText, w / 2 + kRewardColumn, y, rewards[j].gold, TAG_REWARD_GOLD + row - 1);
    }
}

void GameState_Game_ShowTask::clearRewards() {
    removeChildByTag(TAG_REWARD_HEADING);
    // The number of rows shown is not kept, so every possible row tag is tried.
    for (int r = 0; r < kSlots; ++r) {
        removeChildByTag(TAG_REWARD_EXP + r);
        removeChildByTag(TAG_REWARD_GOLD + r);
    }
    for (stuTaskReward_tag& r : CCTotalManager::shared()->taskRewards) r = stuTaskReward_tag{};
}

void GameState_Game_ShowTask::showInfo(int textId, float x, float y, int value, int tag) {
    eng::Label* line = label(text(unsigned(textId)), kRewardColour);
    if (!line) return;
    line->setPosition(std::trunc(x), std::trunc(y));
    addChild(line, 0, tag);
    if (value == 0) return;
    if (eng::Label* v = label(number(value), kRewardColour)) {
        const eng::Size s = line->getContentSize();
        v->setPosition(std::trunc(s.width + 20), std::trunc(s.height / 2));
        // The value is a child of its words, so its position is relative to them and removing the
        // line by tag removes both.
        line->addChild(v);
    }
}
