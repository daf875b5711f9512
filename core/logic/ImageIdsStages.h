#pragma once
// The image numbers of the four stages: backdrops, decorations, stage cards.
// Each number is named once: here, or in core/logic/ImageIds.h when several families share it.

constexpr int IMG_BARRIER155_FRONT = 4007;
constexpr int IMG_BARRIER155_BACK = 4008;
constexpr int IMG_BARRIER155_BEAM = 4009;
constexpr int IMG_BRIDGE1_FLAT = 7603;
