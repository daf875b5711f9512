/*
 * Turns a touch's start and moves into at most one gesture per begin, by distance first and
 * direction second.
 */
#include "run/logic/SwipeRecognizer.h"

#include <cmath>

void SwipeRecognizer::begin(SwipePoint p) {
    armed_ = true;
    start_ = p;
}

std::optional<SwipeGesture> SwipeRecognizer::move(SwipePoint p) {
    now_ = p;
    const float dx = start_.x - now_.x;
    const float dy = start_.y - now_.y;
    const float travel = std::sqrt(dx * dx + dy * dy);
    if (!armed_ || travel < kMinTravel) return std::nullopt;
    // Disarming here keeps later moves of the same touch from firing again.
    armed_ = false;
    return classify(start_, now_);
}

float SwipeRecognizer::angleOf(SwipePoint start, SwipePoint now) {
    const float theta = std::atan2(start.y - now.y, start.x - now.x);
    return -theta * kDegreesPerRadian;
}

SwipeGesture SwipeRecognizer::classify(SwipePoint start, SwipePoint now) {
    const float a = angleOf(start, now);
    // A move 80 right and 60 up gives about 143 degrees and attacks; 60 right and 80 up gives
    // about 127 and jumps.
    if (a >= kAttackSector || a <= -kAttackSector) return SwipeGesture::Attack;
    if (a > 0) return SwipeGesture::Jump;
    if (a < 0) return SwipeGesture::Slip;
    return SwipeGesture::None;
}
