/*
 * Finds the height of the drawn ground at a point of a segment, interpolating along ramps.
 */
#include "track/logic/GroundSurface.h"

bool GroundSurface::heightAt(const TrackSegment& segment, float x, float& height) {
    const float start = -kDrawnShift;
    const float end = segment.width - kDrawnShift;
    if (segment.isPit() || segment.width <= 0 || x < start || x >= end) return false;
    const float left = float(segment.leftGround) + kAboveLevel;
    const float right = float(segment.rightGround) + kAboveLevel;
    if (segment.leftGround == segment.rightGround || x <= 0 || end <= 0) {
        height = left;
        return true;
    }
    // With levels 100 and 200 and width 500, x = 237.5 is halfway to end = 475 and gives 170.
    height = left + (right - left) * x / end;
    return true;
}
