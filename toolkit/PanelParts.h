#pragma once
// The pieces the screens' panels are made of: pictures by number, texts of the string table,
// labels in the panels' font, labels fitted to a box, the dimming veil, the nine-slice frame,
// numbers as text.
#include <cstdint>
#include <string>

#include "core/logic/ImageIds.h"
#include "engine/Geometry.h"
#include "engine/Label.h"

namespace eng {
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace PanelParts {

constexpr uint8_t kVeilOpacity = 180;
// What a text keeps clear of a frame's border on each side.
constexpr float kInnerMargin = 16;
// The smallest size a text is set at to fit its box.
constexpr float kMinFontSize = 12;

// A picture by image number; null (logged by the image manager) when missing.
eng::Sprite* picture(int imageId);
// Text id of the string table; empty when the pack has none.
std::string text(unsigned id);
// A label of the panels' font and size (UiStyle) in a colour; null when it cannot be made.
eng::Label* label(const std::string& text, eng::Color3B colour);
// A label of the panels' font wrapped at words to the box's width and aligned in the box; set
// smaller, down to kMinFontSize, until its lines fit the box's height. Null when it cannot be made.
eng::Label* fittedLabel(const std::string& text, eng::Size box, eng::Color3B colour,
                        eng::TextHAlignment alignment = eng::TextHAlignment::CENTER);
// The part of a frame of this size that its texts may take: the frame less kInnerMargin all round.
eng::Size innerSize(eng::Size frameSize);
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
