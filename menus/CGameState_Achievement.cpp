/*
 * Feeds a sideways strip of cards with its cell count, cell size and cell contents. scene wraps
 * the layer made by create, and init gives initStrip the heading picture and the cell height.
 * After that the table asks for counts and sizes, and fillCard turns a card index into an
 * achievement and builds its picture, texts and mark.
 */
#include "menus/CGameState_Achievement.h"

#include <string>

#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/logic/AchievementCards.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenScene.h"
#include "toolkit/UiStyle.h"

namespace {

constexpr eng::Color3B kTitleColour(153, 0, 255);
constexpr eng::Color3B kCardInk(122, 37, 8);
constexpr float kTitleSize = 20;
constexpr float kDescriptionSize = 16;
constexpr eng::Size kDescriptionBox(130, 80);
constexpr float kTitleAboveMiddle = 40;
constexpr float kDescriptionAboveMiddle = 15;
constexpr float kDoneMarkX = 120;

}  // namespace

eng::Scene* CGameState_Achievement::scene() { return sceneOf(create()); }

CGameState_Achievement* CGameState_Achievement::create() { return eng::makeAutoreleased<CGameState_Achievement>(); }

bool CGameState_Achievement::init() { return initStrip(IMG_LABEL_ACHIEVEMENTS, kCellHeight); }

eng::Size CGameState_Achievement::cellSizeForTable(eng::TableView*) {
    // In a window 800 wide a cell is 800 / 3 - 20, about 247 wide.
    return eng::Size(winSize.width / 3 - kCellNarrowing, kCellHeight);
}

unsigned CGameState_Achievement::numberOfCellsInTableView(eng::TableView*) { return AchievementCards::kCardCount; }

void CGameState_Achievement::fillCard(eng::Node* cell, unsigned card) {
    // A card's place in the strip is not its achievement's id, so it is mapped first; a negative
    // id leaves the cell empty.
    const int id = AchievementCards::achievementOf(static_cast<int>(card));
    if (id < 0) return;
    eng::Sprite* background = PanelParts::picture(IMG_CARD_CELL);
    // Without the background the size is zero, and the texts are then placed around the cell's
    // origin.
    const eng::Size size = background ? background->getContentSize() : eng::Size();
    if (background) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        background->setPosition(0, 0);
        cell->addChild(background);
    }
    if (eng::Label* title =
            eng::Label::create(PanelParts::text(AchievementCards::titleText(id)), UiStyle::kFont, kTitleSize)) {
        title->setColor(kTitleColour);
        title->setPosition(size.width / 2, size.height / 2 + kTitleAboveMiddle);
        cell->addChild(title);
    }
    if (eng::Label* description =
            eng::Label::create(PanelParts::text(AchievementCards::descriptionText(id)), UiStyle::kFont,
                               kDescriptionSize, kDescriptionBox, eng::TextHAlignment::CENTER)) {
        description->setColor(kCardInk);
        // Anchored at its top centre, the 80 high box hangs from 15 above the card's middle down
        // to 65 below it.
        description->setAnchorPoint(eng::Vec2(0.5f, 1));
        description->setPosition(size.width / 2, size.height / 2 + kDescriptionAboveMiddle);
        cell->addChild(description);
    }
    if (AchievementCards::isDone(CCTotalManager::shared()->appSave, id)) {
        if (eng::Sprite* done = PanelParts::picture(IMG_MARK_DONE)) {
            done->setAnchorPoint(eng::Vec2(0.5f, 0));
            done->setPosition(kDoneMarkX, 0);
            cell->addChild(done);
        }
    }
}
