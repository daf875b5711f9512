#pragma once
// The stage carousel's geometry: four cards on a flat circle seen edge-on, the current stage in
// front at full size, its neighbours left and right at half size and the fourth behind at size 0.
// Angles are radians with pi taken as 3.14159265: 0 is the right-hand place, pi / 2 behind, pi
// the left-hand place and 3 pi / 2 the front.
//
// A drag turns every card by dx pi / 2200 at each move (dx from where the touch went down) while
// the touch stays over the carousel; a drag and every turn a touch made end in a snap to quarter
// places, so whenever the carousel is at rest its front card is a whole stage.
#include <array>
#include <cstdint>

#include "core/logic/ProfileRecords.h"

namespace StageCarousel {

constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 2 * kPi;
constexpr double kQuarter = kPi / 2;
constexpr double kFront = 3 * kPi / 2;
constexpr double kRadius = 110;
constexpr double kCardY = 78;
constexpr double kDepthDivisor = 220;
constexpr double kZFactor = 100;
// Whole points of sideways distance from which a touch counts as a drag.
constexpr int kDragDistance = 20;
// Points of sideways distance that give a quarter turn at one move.
constexpr double kQuarterDistance = 1100;
// The touch rectangle: centred on the window, from the bottom edge.
constexpr double kRectHalfWidth = 177;
constexpr double kRectHeight = 140;

using Angles = std::array<double, kStageCount>;

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool contains(Point p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The carousel's touch rectangle for a window w points wide.
Rect touchRect(double w);

// a within [0, 2 pi).
double normalise(double a);

struct Placement {
    double x = 0, y = 0;
    double scale = 0;
    int z = 0;         // the z order of the card's menu
    double angle = 0;  // the normalised angle, stored back
};
// Where a card with angle a stands in a window w points wide, and how large.
Placement place(double a, double w);

// The quarter place (0 right, 1 behind, 2 left, 3 front) an angle is nearest to; exactly half way
// counts as the lower place.
int quarterOf(double a);
bool isFront(double a);
// The first stage whose card is in front; -1 when none is.
int frontStage(const Angles& angles);

// The angles that put the stage in front: stage s + 1 at the right, s + 3 at the left, s + 2
// behind.
Angles initialAngles(int stage);

// The angle snapped to its quarter place: up when more than pi / 4 past it, else back.
double snap(double a);
void snapAll(Angles& angles);

enum class Arrow { Left, Right };
// An arrow turns every card by a quarter: the left one brings the card at the right to the front,
// the right one the card at the left.
void turn(Angles& angles, Arrow arrow);
// The current stage after an arrow turned the carousel from one where it was in front.
int stageAfter(int stage, Arrow arrow);

// One touch over the page, as the carousel follows it.
struct Drag {
    Point touchStart;
    Point touchNow;
    bool touchInCarousel = false;  // the carousel still follows this touch
    bool carouselDragged = false;  // the last move lay 20 points or more sideways from the start
    bool turned = false;           // the carousel was turned during this touch

    void begin(Point at, const Rect& area);
    // The angle every card turns by at this move (0 when it does not turn).
    double move(Point at, const Rect& area);
    // At the end of the touch: the carousel snaps when it was dragged, or turned at any move
    // (a drag that comes back to the start still leaves the cards on quarter places).
    bool snapsAtEnd() const { return carouselDragged || turned; }
};

}  // namespace StageCarousel
