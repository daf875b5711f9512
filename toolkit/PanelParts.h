#pragma once
// The pieces the screens' panels are made of: pictures by number, texts of the string table,
// labels in the panels' font, the dimming veil, the nine-slice frame, numbers as text.
#include <cstdint>
#include <string>

#include "core/logic/ImageIds.h"
#include "engine/Geometry.h"

namespace eng {
class Label;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace PanelParts {

constexpr uint8_t kVeilOpacity = 180;

// A picture by image number; null (logged by the image manager) when missing.
eng::Sprite* picture(int imageId);
// Text id of the string table; empty when the pack has none.
std::string text(unsigned id);
// A label of the panels' font and size (UiStyle) in a colour; null when it cannot be made.
eng::Label* label(const std::string& text, eng::Color3B colour);
// "%d" of a value.
std::string number(int value);
// A black layer over the whole window at the veil's opacity.
eng::LayerColor* veil();
// The nine-slice frame of the panels (or of another panel picture) at a size; null when the
// picture is missing.
eng::Scale9Sprite* frame(eng::Size size, int imageId = IMG_PANEL);
// Whole points of a picture's width (0 for none).
float wholeWidth(const eng::Sprite* sprite);

}  // namespace PanelParts
