/*
 * Fills the strip of cards that CardStripScreen sets up. init gives the base the title picture and
 * the cell height; the table then learns the size and number of cells from the overrides here, and
 * fillCard puts the picture, text and counts into one cell. The cards are drawn from the profile's
 * task slots and nothing is written back.
 */
#include "menus/CGameState_Task.h"

#include <cmath>
#include <string>

#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/logic/TaskCards.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenScene.h"
#include "toolkit/UiStyle.h"

namespace {

constexpr eng::Color3B kCardInk(122, 37, 8);
constexpr eng::Size kTextBox(130, 110);
constexpr float kProgressY = 35;
constexpr float kProgressGap = 10;  // between the counts and the "/" between them
constexpr float kCardMargin = 12;   // long counts are drawn smaller to stay this far inside the card

eng::Label* cardLabel(const std::string& text, eng::Vec2 at, eng::Vec2 anchor) {
    eng::Label* label = eng::Label::create(text, UiStyle::kFont, CGameState_Task::kTextSize);
    if (!label) return nullptr;
    label->setColor(kCardInk);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

// A count beside the "/", drawn smaller when it would reach more than room points from its place.
eng::Label* countLabel(int32_t value, eng::Vec2 at, eng::Vec2 anchor, float room) {
    eng::Label* label = cardLabel(std::to_string(value), at, anchor);
    if (!label) return nullptr;
    // A smaller font rather than a scale, so the digits stay sharp.
    const float width = label->getContentSize().width;
    // The font shrinks in proportion and is rounded down so the count cannot outgrow its room
    // through rounding: 120 points wide with a room of 101 gives floor(20 * 101 / 120) = 16. The
    // anchor is on the side of the "/", so that edge stays put. A room of zero or less, as when
    // the card has no picture, keeps the normal size.
    if (width > room && room > 0) label->setFontSize(std::floor(CGameState_Task::kTextSize * room / width));
    return label;
}

}  // namespace

eng::Scene* CGameState_Task::scene() { return sceneOf(create()); }

CGameState_Task* CGameState_Task::create() { return eng::makeAutoreleased<CGameState_Task>(); }

bool CGameState_Task::init() {
    if (!initStrip(IMG_LABEL_TASKS, kCellHeight)) return false;
    if (table) table->setTouchEnabled(false);  // the three cards stand still
    return true;
}

eng::Size CGameState_Task::cellSizeForTable(eng::TableView*) { return eng::Size(kCellWidth, kCellHeight); }

unsigned CGameState_Task::numberOfCellsInTableView(eng::TableView*) { return TaskCards::kCardCount; }

void CGameState_Task::fillCard(eng::Node* cell, unsigned slot) {
    // The slot indexes the profile's tasks, so it is checked before the read.
    if (slot >= unsigned(TaskCards::kCardCount)) return;
    const TaskCard card = TaskCards::card(CCTotalManager::shared()->appSave.tasks[slot]);
    eng::Sprite* background = PanelParts::picture(IMG_CARD_CELL);
    const eng::Size size = background ? background->getContentSize() : eng::Size();
    // Centres the picture in a third of the window. At 800 wide, a picture of 246 gets e = 10.3
    // and middle = 133.3. Without a picture the size is zero, but middle is still a sixth of the
    // window, so the texts keep their column.
    const float e = (winSize.width / 3 - size.width) / 2;
    const float middle = e + size.width / 2;
    if (background) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        background->setPosition(e, 0);
        cell->addChild(background);
    }
    const std::string text = card.textId ? PanelParts::text(card.textId) : std::string();
    if (eng::Label* label = eng::Label::create(text, UiStyle::kFont, kTextSize, kTextBox, eng::TextHAlignment::CENTER,
                                               eng::TextVAlignment::CENTER)) {
        label->setColor(kCardInk);
        label->setPosition(middle, size.height / 2);
        cell->addChild(label);
    }
    if (!card.showsProgress) return;
    // Half the card less the gap and the margin: a card 246 wide leaves 123 - 10 - 12 = 101 points
    // for each count.
    const float room = size.width / 2 - kProgressGap - kCardMargin;
    if (eng::Label* n =
            countLabel(card.progress, eng::Vec2(middle - kProgressGap, kProgressY), eng::Vec2(1, 0.5f), room))
        cell->addChild(n);
    if (eng::Label* slash = cardLabel("/", eng::Vec2(middle, kProgressY), eng::Vec2(0.5f, 0.5f))) cell->addChild(slash);
    if (eng::Label* target =
            countLabel(card.target, eng::Vec2(middle + kProgressGap, kProgressY), eng::Vec2(0, 0.5f), room))
        cell->addChild(target);
}
