#pragma once
// The look shared by the framework's panels: the label font and the ink of texts on the light
// panels.
#include "engine/Geometry.h"

namespace UiStyle {
// A family name, matched to an installed font that covers the text.
constexpr const char* kFont = "微软雅黑";
constexpr float kFontSize = 20;
// Dark brown, the outline colour of the pictures; readable on the cream and paper panels.
constexpr eng::Color3B kInk(59, 36, 20);
}  // namespace UiStyle
