#pragma once
// The easing curve of the skeleton keys: a cubic Bezier from (0,0) to (1,1) with the inner
// control points (cx1, cy1) and (cx2, cy2); x is the time fraction, y the value fraction. The
// curve's parameter is found by bisection on x (14 rounds to 0.0001).
float MyBezierat(float cx1, float cy1, float cx2, float cy2, float t);

// Key timing rules shared by the skeleton actions.
namespace keytiming {
// A key shorter than this lands on its value at once.
constexpr double kShortDuration = 0.001;
// Stepped keys and slot changes jump once t passes this.
constexpr double kStepThreshold = 0.99;
inline bool isShort(float duration) { return static_cast<double>(duration) < kShortDuration; }
inline bool pastStep(float t) { return static_cast<double>(t) > kStepThreshold; }
}  // namespace keytiming
