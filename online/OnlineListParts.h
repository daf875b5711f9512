#pragma once
// The pieces the duel list and the rank lists share: a scene around a screen, the back button in
// the corner, one-item menus of the game, and one-line texts fitted to their box.
#include <string>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

namespace eng {
class Label;
class Node;
class Scene;
}  // namespace eng
class CCMyMenu;

namespace OnlineListParts {

constexpr float kBackX = 78;
constexpr float kBackY = 74;
constexpr float kSwitchFade = 0.4f;  // the fade of a button that leaves the screen

// A new scene holding the screen; null when the screen is null.
eng::Scene* sceneOf(eng::Node* screen);
// The back button at (78, 74) in an engine menu (its default priority) at (0, 0); null when its
// face is missing.
eng::MenuItemSprite* addBackButton(eng::Node* screen, eng::Ref* target, eng::MenuHandler handler);
// A one-item menu of the game at the origin holding item at `at`; null for a null item.
CCMyMenu* menuOf(eng::MenuItem* item, int priority, eng::Vec2 at);
// One line of text in the panels' font at up to fontSize, set smaller (down to the panels' least
// size) until it fits width; anchored at its left middle (or its middle when centred). Text still
// too long is wrapped into a box of that width and `height` when one is given (0: none), and
// otherwise scaled down to the width. Null when it cannot be made.
eng::Label* lineLabel(const std::string& text, float width, float fontSize, eng::Color3B colour, bool centred = false,
                      float height = 0);

}  // namespace OnlineListParts
