/*
 * Builds a screen around one sideways table and fills its cells on demand. initStrip adds the
 * shared parts in turn and makes the screen itself the table's data source and delegate, so the
 * table calls back into tableCellAtIndex, which passes an emptied or new cell on to the subclass's
 * fillCard. The back button and the back key both end in backCallback.
 */
#include "menus/CardStripScreen.h"

#include "core/CCSoundManager.h"
#include "engine/Director.h"
#include "menus/ProgressScreenParts.h"
#include "toolkit/EffectSound.h"
#include "toolkit/GameMenu_PlayerInfo.h"

namespace {

constexpr float kTableBelowMiddle = 104;

}  // namespace

CardStripScreen::~CardStripScreen() {
    // Clears the table's two pointers to this screen so that it cannot call a destroyed object;
    // table is still null when initStrip stopped early.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool CardStripScreen::initStrip(int titleLabel, float cellHeight) {
    if (!eng::Layer::init()) return false;
    winSize = eng::Director::shared().getWinSize();
    ProgressScreenParts::addBackground(this, winSize);
    if (GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create()) addChild(bar);
    ProgressScreenParts::addTitle(this, winSize, titleLabel);
    ProgressScreenParts::addBackButton(this, this, eng::menuHandler(&CardStripScreen::backCallback));
    // The strip is loaded inside this call, so whatever fillCard reads should be set before
    // initStrip runs.
    table = ProgressScreenParts::addCardStrip(this, this, this, winSize, cellHeight, kTableBelowMiddle);
    setKeypadEnabled(true);
    return true;
}

eng::TableViewCell* CardStripScreen::tableCellAtIndex(eng::TableView* view, unsigned idx) {
    eng::TableViewCell* cell = view->dequeueCell();
    // A reused cell still holds the pictures of its former card, which would show among the new
    // ones.
    if (cell) cell->removeAllChildrenWithCleanup(true);
    else
        cell = eng::TableViewCell::create();
    if (cell) fillCard(cell, idx);
    return cell;
}

void CardStripScreen::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    ProgressScreenParts::goBack();
}

void CardStripScreen::keyBackClicked() { backCallback(this); }
