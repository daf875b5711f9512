#pragma once
// The pieces the role and stage page is made of besides the panels' (toolkit/PanelParts): nine-slices
// by image number, pictures carrying a label, one-item menus of the game at a touch priority, and
// a number drawn from a digit strip.
#include <string>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

namespace eng {
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace eng
class CCMyMenu;
class CDrawNumber;

namespace RolePageParts {

// A nine-slice of the image's frame at a size; null when missing.
eng::Scale9Sprite* nineSlice(int imageId, eng::Size size);
// A picture with another centred on it; null when the first is missing.
eng::Sprite* pictureWithLabel(int faceId, int labelId);
// Puts a node on a parent at a point (nothing for a null node).
void place(eng::Node* parent, eng::Node* node, eng::Vec2 at);
// A one-item menu of the game at the origin holding item at its position; null for a null item.
CCMyMenu* menuOf(eng::MenuItem* item, int priority, eng::Vec2 at);
// "%d" of a value drawn from a ten-cell digit strip starting at '0', left aligned.
CDrawNumber* digits(int value, int stripId);

}  // namespace RolePageParts
