#pragma once
// The parts the item upgrade hub and the task, statistics and achievement screens share: the menu
// background, the title plate with a label picture, the back button in the corner, and the way
// back to the screen below.
#include "core/logic/ImageIds.h"
#include "engine/Geometry.h"
#include "engine/MenuItem.h"

namespace eng {
class Node;
class Scene;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace eng

namespace ProgressScreenParts {

constexpr int kBackground = IMG_MENU_BACKGROUND;
constexpr int kTitlePlate = IMG_TITLE_PLATE;
constexpr int kBackFace = IMG_ROUND_FACE;
constexpr int kBackLabel = IMG_LABEL_BACK;
constexpr float kBackX = 78;
constexpr float kBackY = 74;
constexpr float kTitleFromTop = 105;

// The background picture centred on the window, at z 0.
void addBackground(eng::Node* screen, eng::Size win);
// The title plate at (w / 2, h - 105) with the label picture centred on it, at z 0.
void addTitle(eng::Node* screen, eng::Size win, int labelId);
// The back button at (78, 74), in an engine menu (its default priority) at (0, 0), z 0; null
// when its face is missing.
eng::MenuItemSprite* addBackButton(eng::Node* screen, eng::Ref* target, eng::MenuHandler handler);
// The horizontal strip of cards across the window, cells of cellHeight, its bottom belowMiddle
// under the window's middle, added to screen and loaded; null when it cannot be made.
eng::TableView* addCardStrip(eng::Node* screen, eng::TableViewDataSource* cards, eng::TableViewDelegate* delegate,
                             eng::Size win, float cellHeight, float belowMiddle);
// Pops the running scene back to the screen below it; when there is none (the screen was entered
// by a replacement), the main menu replaces it, so going back never ends the game.
void goBack();

}  // namespace ProgressScreenParts
