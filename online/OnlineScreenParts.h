#pragma once
// The pieces the online screens are made of: nine-slice buttons with a label, one-item menus of the
// game at a touch priority (optionally clipped to a list's window), the player's server id, and
// names and texts from the server read within their fields.
#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"

class CCMyMenu;
namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace OnlineScreenParts {

constexpr int TOUCH_PRIO_MENU = 1;
constexpr int kClickSound = 11;
// The orange of names, deep enough to read on the light rows they stand on.
constexpr eng::Color3B kNameColour(170, 62, 0);

// A button whose face is a nine-slice of faceId at a size, with the label picture centred on it;
// null when the face is missing.
eng::MenuItemSprite* sizedButton(int faceId, eng::Size size, int labelId, eng::Ref* target, eng::MenuHandler handler);
// A picture with a label picture centred on it; null when the picture is missing.
eng::Sprite* pictureWithLabel(int faceId, int labelId);
// A one-item menu of the game at the origin holding item at its position, refusing touches that
// begin outside clip (world coordinates; an empty rectangle means no limit); null for a null item.
CCMyMenu* menuOf(eng::MenuItem* item, eng::Vec2 at, eng::Rect clip = eng::Rect());
// The save record's server id.
int32_t playerId();
// A name or text label of the panels' font fitted into a box, left aligned; null when it cannot
// be made. The text is shown as it stands (never read as a format).
eng::Node* boxedText(const std::string& text, eng::Size box, eng::Color3B colour,
                     eng::TextHAlignment alignment = eng::TextHAlignment::LEFT);

constexpr float kBackX = 78;
constexpr float kBackY = 74;
constexpr float kSwitchFade = 0.4f;  // the fade of a button that leaves the screen

// The back button at (78, 74) in an engine menu (its default priority) at (0, 0); null when its
// face is missing.
eng::MenuItemSprite* addBackButton(eng::Node* screen, eng::Ref* target, eng::MenuHandler handler);
// One line of text in the panels' font at up to fontSize, set smaller (down to the panels' least
// size) until it fits width; anchored at its left middle (or its middle when centred). Text still
// too long is wrapped into a box of that width and `height` when one is given (0: none), and
// otherwise scaled down to the width. Null when it cannot be made.
eng::Label* lineLabel(const std::string& text, float width, float fontSize, eng::Color3B colour, bool centred = false,
                      float height = 0);

}  // namespace OnlineScreenParts
