#pragma once
// Where the statistics list glides when a touch ends. Offsets are the list content's height above
// its rest position (0: the first row at the top of the view; 330: the last row in view). A list
// released beyond either end glides back to that end at 510 points a second; one released inside
// stays where it is (a glide of one second onto its own whole-point offset).
#include <cstdint>

struct StatSnapMove {
    int32_t target = 0;  // the content offset it glides to
    float seconds = 0;   // how long the glide takes
};

namespace StatSnap {

constexpr int32_t kTop = 0;
constexpr int32_t kBottom = 330;
constexpr float kPointsPerSecond = 510;
constexpr float kStaySeconds = 1;

// The glide from an offset, taken in whole points (the fraction dropped).
StatSnapMove fromOffset(float offset);

}  // namespace StatSnap
