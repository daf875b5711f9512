// The stage carousel's geometry: normalising, placing the cards, the starting angles, drag steps,
// snapping and the arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "roles/logic/StageCarousel.h"

using namespace StageCarousel;

namespace {

constexpr double kW = 800;
constexpr double kEps = 1e-9;
const Rect kArea = touchRect(kW);

}  // namespace

TEST(StageCarousel, TheTouchRectangleSitsOnTheBottomEdgeInTheMiddle) {
    EXPECT_DOUBLE_EQ(kArea.x, 223);
    EXPECT_DOUBLE_EQ(kArea.y, 0);
    EXPECT_DOUBLE_EQ(kArea.width, 354);
    EXPECT_DOUBLE_EQ(kArea.height, 140);
}

TEST(StageCarousel, NormalisingKeepsAnglesWithinOneTurn) {
    struct Case {
        double a;
        double expected;
    };
    const Case cases[] = {
        {0, 0},
        {kQuarter, kQuarter},
        {kTwoPi, 0},
        {-kTwoPi, 0},  // a whole negative turn is 0, not 2 pi
        {-2 * kTwoPi, 0},
        {-kQuarter, kFront},
        {kTwoPi + kQuarter, kQuarter},
        {3 * kPi, kPi},
        {-1e-17, 0},  // a hair below zero rounds to a whole turn: kept inside
        {kTwoPi - 1e-9, kTwoPi - 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        const double n = normalise(c.a);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, kTwoPi);
        EXPECT_NEAR(n, c.expected, kEps);
    }
}

TEST(StageCarousel, ANewProfileShowsStageZeroInFront) {
    struct Card {
        double x, scale;
        int z;
    };
    const Card expected[kStageCount] = {
        {400, 1, 100},   // in front
        {510, 0.5, 50},  // at the right
        {400, 0, 0},     // behind
        {290, 0.5, 50},  // at the left
    };
    const Angles angles = initialAngles(0);
    for (int s = 0; s < kStageCount; ++s) {
        SCOPED_TRACE(s);
        const Placement p = place(angles[s], kW);
        EXPECT_NEAR(p.x, expected[s].x, 1e-6);
        EXPECT_DOUBLE_EQ(p.y, 78);
        EXPECT_DOUBLE_EQ(p.scale, expected[s].scale);
        EXPECT_EQ(p.z, expected[s].z);
    }
    EXPECT_EQ(frontStage(angles), 0);
}

TEST(StageCarousel, EveryStageCanStandInFrontWithItsNeighboursAround) {
    for (int s = 0; s < kStageCount; ++s) {
        SCOPED_TRACE(s);
        const Angles a = initialAngles(s);
        EXPECT_EQ(frontStage(a), s);
        EXPECT_EQ(quarterOf(a[(s + 1) % 4]), 0);  // right
        EXPECT_EQ(quarterOf(a[(s + 2) % 4]), 1);  // behind
        EXPECT_EQ(quarterOf(a[(s + 3) % 4]), 2);  // left
        for (double angle : a) {
            EXPECT_GE(angle, 0);
            EXPECT_LT(angle, kTwoPi);
        }
    }
}

TEST(StageCarousel, CardsShrinkTowardsTheBackByWholePointsOfDepth) {
    struct Case {
        double a;
        double scale;
        int z;
    };
    const Case cases[] = {
        {kFront, 1, 100},
        {kFront + kQuarter / 2, 1 - 77.0 / 220, 65},  // half way to the right: 110 cos(pi/4) = 77.78
        {kQuarter / 2, 77.0 / 220, 35},               // half way from the right to the back
        {kPi, 0.5, 50},
        {kPi - 1e-6, 109.0 / 220, 49},  // just behind the left place: 109.99.. points deep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        const Placement p = place(c.a, kW);
        EXPECT_NEAR(p.scale, c.scale, 1e-12);
        EXPECT_EQ(p.z, c.z);
    }
}

TEST(StageCarousel, SnappingGoesToTheNearestQuarterAndHalfWayGoesBack) {
    struct Case {
        double a;
        double snapped;
    };
    const Case cases[] = {
        {kPi / 4, 0},  // exactly pi / 4 past a place snaps back to it
        {kPi / 4 + 1e-9, kQuarter},
        {kPi / 4 - 1e-9, 0},
        {kQuarter + 0.3, kQuarter},
        {kPi + 0.9, kFront},
        {kFront + kPi / 4 + 1e-9, 0},  // past the front towards the right: a whole turn is 0
        {kFront + 0.2, kFront},
        {-0.1, 0},  // normalised first
        {-0.9, kFront},
        {kTwoPi + kQuarter + 0.1, kQuarter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_NEAR(snap(c.a), c.snapped, kEps);
    }
}

TEST(StageCarousel, ArrowsTurnAQuarterAndBringTheNeighbourToTheFront) {
    for (int s = 0; s < kStageCount; ++s) {
        for (Arrow arrow : {Arrow::Left, Arrow::Right}) {
            SCOPED_TRACE(testing::Message() << "stage " << s << (arrow == Arrow::Left ? " left" : " right"));
            Angles a = initialAngles(s);
            turn(a, arrow);
            const int expected = arrow == Arrow::Left ? (s + 1) % 4 : (s + 3) % 4;
            EXPECT_EQ(stageAfter(s, arrow), expected);
            EXPECT_EQ(frontStage(a), expected);
            // Each card stands on a place again, within one turn.
            for (double angle : a) {
                EXPECT_NEAR(snap(angle), angle, 1e-9);
                EXPECT_LT(angle, kTwoPi);
            }
        }
    }
    // Four turns one way come back where they began.
    Angles a = initialAngles(0);
    for (int i = 0; i < 4; ++i) turn(a, Arrow::Left);
    EXPECT_EQ(frontStage(a), 0);
}

// A touch's moves, each with the turn it gives and what the carousel then knows.
TEST(StageCarousel, DragStepsFollowTheDistanceFromWhereTheTouchWentDown) {
    struct Move {
        double x, y;
        double step;  // in units of pi / 2200 per point: dx when it turns, else 0
        bool dragged;
        bool following;
    };
    struct Case {
        const char* what;
        Point start;
        std::vector<Move> moves;
        bool snaps;
    };
    const Case cases[] = {
        {"below 20 points neither turns nor snaps",
         {400, 70},
         {{405, 70, 0, false, true}, {419.9, 90, 0, false, true}},
         false},
        {"from 20 points every move adds dx again",
         {400, 70},
         {{420, 70, 20, true, true}, {450, 72, 50, true, true}, {450, 75, 50, true, true}},
         true},
        {"leftwards turns the other way", {400, 70}, {{300, 70, -100, true, true}}, true},
        {"leaving the rectangle turns that move, then no more",
         {400, 70},
         {{460, 70, 60, true, true}, {500, 160, 100, true, false}, {520, 70, 0, true, false}},
         true},
        {"a touch that began outside turns nothing but snaps", {400, 300}, {{460, 300, 0, true, false}}, true},
        {"outside, back within 20 points: nothing",
         {400, 300},
         {{460, 300, 0, true, false}, {410, 300, 0, false, false}},
         false},
        {"turned, then back within 20 points: still snaps",
         {250, 70},
         {{550, 70, 300, true, true}, {550, 70, 300, true, true}, {255, 70, 0, false, true}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag drag;
        drag.begin(c.start, kArea);
        for (const Move& m : c.moves) {
            SCOPED_TRACE(m.x);
            EXPECT_NEAR(drag.move(Point{m.x, m.y}, kArea), m.step * kPi / 2200, 1e-12);
            EXPECT_EQ(drag.carouselDragged, m.dragged);
            EXPECT_EQ(drag.touchInCarousel, m.following);
        }
        EXPECT_EQ(drag.snapsAtEnd(), c.snaps);
        // A new touch starts afresh.
        drag.begin(Point{400, 70}, kArea);
        EXPECT_FALSE(drag.snapsAtEnd());
    }
}

// A drag past a quarter and back ends with the cards on their places, and the card in front is
// the one the snap says.
TEST(StageCarousel, ADragThatTurnedPastAQuarterSnapsToTheNextStage) {
    Angles a = initialAngles(0);
    Drag drag;
    drag.begin(Point{250, 60}, kArea);
    for (double x : {550.0, 550.0, 260.0}) {  // two moves of 300 points (0.86 rad), then back to 10
        const double step = drag.move(Point{x, 60}, kArea);
        for (double& angle : a) angle += step;
    }
    ASSERT_TRUE(drag.snapsAtEnd());
    snapAll(a);
    EXPECT_EQ(frontStage(a), 3);  // a rightward turn brings the card from the left
    for (double angle : a) EXPECT_NEAR(snap(angle), angle, 1e-12);
}
