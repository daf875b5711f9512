/*
 * Turns card angles into positions, sizes and quarter places, and touches into turns. The caller
 * keeps the angles: initialAngles sets them, turn or the step from Drag::move changes them,
 * snapAll brings them to rest and place gives the drawing values.
 */
#include "roles/logic/StageCarousel.h"

#include <cmath>

namespace StageCarousel {

Rect touchRect(double w) { return Rect{w / 2 - kRectHalfWidth, 0, 2 * kRectHalfWidth, kRectHeight}; }

double normalise(double a) {
    double r = std::fmod(a, kTwoPi);
    if (r < 0) r += kTwoPi;
    // A remainder a hair below zero comes back as a whole turn.
    return r >= kTwoPi ? 0 : r;
}

Placement place(double a, double w) {
    Placement p;
    p.x = w / 2 + kRadius * std::cos(a);
    p.y = kCardY;
    p.angle = normalise(a);
    // Truncation drops the tiny remainder of the cosine at the front, so that card gets a scale of
    // exactly 1. At either side depth is 110, which gives scale 0.5 and z 50 by both formulas, so
    // size does not jump there.
    const double depth = std::trunc(std::fabs(p.x - w / 2));
    const bool behind = p.angle > 0 && p.angle < kPi;
    p.scale = behind ? depth / kDepthDivisor : 1 - depth / kDepthDivisor;
    p.z = static_cast<int>(p.scale * kZFactor);
    return p;
}

int quarterOf(double a) {
    const double n = normalise(a);
    int q = static_cast<int>(n / kQuarter);
    // Angle 6.0 lies 1.29 past quarter 3, so q becomes 4 and the remainder below turns it into 0.
    if (n - q * kQuarter > kPi / 4) ++q;
    return q % 4;
}

bool isFront(double a) { return quarterOf(a) == 3; }

int frontStage(const Angles& angles) {
    for (int s = 0; s < kStageCount; ++s)
        if (isFront(angles[s])) return s;
    return -1;
}

Angles initialAngles(int stage) {
    Angles angles{};
    for (int t = 0; t < kStageCount; ++t) angles[t] = normalise(t * kQuarter + kFront - stage * kQuarter);
    return angles;
}

double snap(double a) {
    a = normalise(a);
    const double base = static_cast<int>(a / kQuarter) * kQuarter;
    a = a - base > kPi / 4 ? base + kQuarter : base;
    return normalise(a);
}

void snapAll(Angles& angles) {
    for (double& a : angles) a = snap(a);
}

void turn(Angles& angles, Arrow arrow) {
    for (double& a : angles) a = normalise(a + (arrow == Arrow::Left ? -kQuarter : kQuarter));
}

int stageAfter(int stage, Arrow arrow) {
    // Adding 3 is one step back among four stages: from stage 0 the right arrow leads to 3.
    return ((stage + (arrow == Arrow::Left ? 1 : 3)) % kStageCount + kStageCount) % kStageCount;
}

void Drag::begin(Point at, const Rect& area) {
    carouselDragged = false;
    turned = false;
    touchStart = at;
    touchNow = at;
    touchInCarousel = area.contains(at);
}

double Drag::move(Point at, const Rect& area) {
    touchNow = at;
    const double dx = touchNow.x - touchStart.x;
    if (static_cast<int>(std::fabs(dx)) < kDragDistance) {
        carouselDragged = false;
        return 0;
    }
    carouselDragged = true;
    if (!touchInCarousel) return 0;
    // dx is measured from the touch's start, so each move adds its whole distance again: two moves
    // at dx 110 turn the cards by about 0.157 each.
    const double step = (dx / kQuarterDistance) * kTwoPi * 0.25;
    turned = true;
    // The move that leaves the rectangle still turns the cards; later ones do not, even back
    // inside, until begin is called again.
    if (!area.contains(touchNow)) touchInCarousel = false;
    return step;
}

}  // namespace StageCarousel
