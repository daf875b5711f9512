#pragma once
// The pieces the duel screen is made of: pictures placed on a parent, a face with its label and
// the pressed copy of it, labels of a size kept to a width, and the name plate.
#include <cstdint>
#include <string>

#include "engine/Geometry.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

namespace VsScreenParts {

// Puts a node on a parent at a point and z (nothing for a null node).
void place(eng::Node* parent, eng::Node* node, eng::Vec2 at, int z);
// A face picture with a label picture centred on it; null when the face is missing.
eng::Sprite* pictureWithLabel(int faceId, int labelId);
// The same as a button's pressed image: scaled 0.95 and shifted by a fortieth of its size.
eng::Sprite* pressedPictureWithLabel(int faceId, int labelId);
// A label of the panels' font at a size, set smaller (down to the panels' smallest size, then
// drawn smaller on its one line) until it is no wider than maxWidth; null when it cannot be made.
eng::Label* sizedLabel(const std::string& text, float size, eng::Color3B colour, float maxWidth);

// The name plate: the level mark and the level at its left, the name (as it stands, whatever it
// holds) in the middle, kept inside the plate.
constexpr float kPlateWidth = 256;
constexpr float kPlateHeight = 60;
eng::Node* namePlate(int32_t level, const std::string& name);

}  // namespace VsScreenParts
