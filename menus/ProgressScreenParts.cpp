/*
 * Builds the common parts of several screens as free functions that keep no state: each makes a
 * node, places it from the window size or fixed constants and adds it to the screen it was given.
 * A missing picture costs only the part that needs it, so the rest of the screen still appears.
 */
#include "menus/ProgressScreenParts.h"

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

namespace ProgressScreenParts {

void addBackground(eng::Node* screen, eng::Size win) {
    if (eng::Sprite* background = PanelParts::picture(kBackground)) {
        background->setPosition(win.width / 2, win.height / 2);
        screen->addChild(background, 0);
    }
}

void addTitle(eng::Node* screen, eng::Size win, int labelId) {
    eng::Sprite* plate = PanelParts::picture(kTitlePlate);
    // The label hangs on the plate, so without a plate neither is shown.
    if (!plate) return;
    plate->setPosition(win.width / 2, win.height - kTitleFromTop);
    if (eng::Sprite* label = PanelParts::picture(labelId)) {
        // The label is placed in the plate's own coordinates, hence half the plate's size and not
        // the window's.
        const eng::Size p = plate->getContentSize();
        label->setPosition(p.width / 2, p.height / 2);
        plate->addChild(label);
    }
    screen->addChild(plate, 0);
}

eng::MenuItemSprite* addBackButton(eng::Node* screen, eng::Ref* target, eng::MenuHandler handler) {
    eng::MenuItemSprite* back = ButtonFactory::labelButton(kBackFace, kBackLabel, target, handler);
    if (!back) return nullptr;
    back->setPosition(kBackX, kBackY);
    eng::Menu* menu = eng::Menu::create(back);
    if (!menu) return nullptr;
    menu->setPosition(0, 0);
    screen->addChild(menu, 0);
    return back;
}

eng::TableView* addCardStrip(eng::Node* screen, eng::TableViewDataSource* cards, eng::TableViewDelegate* delegate,
                             eng::Size win, float cellHeight, float belowMiddle) {
    eng::TableView* table = eng::TableView::create(cards, eng::Size(win.width, cellHeight));
    if (!table) return nullptr;
    table->setDirection(eng::ScrollViewDirection::HORIZONTAL);
    table->setDelegate(delegate);
    // In a window 480 high with belowMiddle 104, the strip's bottom edge is at 240 - 104 = 136.
    table->setPosition(0, win.height / 2 - belowMiddle);
    screen->addChild(table);
    // Loaded last, once direction, delegate and position are set.
    table->reloadData();
    return table;
}

void goBack() { ScreenRegistry::goBack(GS_MAIN_MENU); }

}  // namespace ProgressScreenParts
