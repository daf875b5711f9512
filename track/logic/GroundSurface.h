#pragma once
// Where the drawn ground's top stands on a segment. A segment's ground is drawn from 25 points left
// of its origin (the first tile column is centred there) to 25 points before its end; its top
// stands 20 points above the segment's ground level (120 over the low ground, 220 over the high).
// A ramp keeps its left level for its first 25 points and then runs straight to its right level
// at the drawn end. A pit has no ground.
#include "track/logic/TrackSegment.h"

namespace GroundSurface {

constexpr float kAboveLevel = 20.0f;
constexpr float kDrawnShift = 25.0f;

// The top's height at x (points from the segment's origin); false where the segment draws no
// ground (a pit, or outside its drawn span).
bool heightAt(const TrackSegment& segment, float x, float& height);

}  // namespace GroundSurface
