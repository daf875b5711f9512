/*
 * Feeds touch points to the swipe recognizer and checks the gesture that comes back. begin stores
 * a start and arms it; move stays silent until the finger is far enough away, then answers once
 * and disarms, so another answer needs a new begin. classify judges the direction alone, without
 * the length limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "run/logic/SwipeRecognizer.h"

namespace {

SwipePoint towards(float degreesFromRight, float length, SwipePoint from = {400, 240}) {
    const float r = degreesFromRight / 57.29578f;
    return SwipePoint{from.x + length * std::cos(r), from.y + length * std::sin(r)};
}

}  // namespace

TEST(SwipeRecognizer, PathsGiveOneGestureEach) {
    using G = SwipeGesture;
    struct Case {
        const char* name;
        std::vector<SwipePoint> moves;       // after a begin at (400, 240)
        std::vector<std::optional<G>> want;  // per move
    };
    const SwipePoint o{400, 240};
    // To the right, 45 degrees parts an attack from a jump or slide. To the left the sign of the
    // height decides: one point up over 60 is already a jump. G::None is an answer and uses up the
    // touch, while nullopt means no answer was given.
    const Case cases[] = {
        {"up jumps", {{400, 300}}, {G::Jump}},
        {"down slides", {{400, 180}}, {G::Slip}},
        {"right attacks", {{460, 240}}, {G::Attack}},
        {"right and 44 degrees up attacks", {towards(44, 60)}, {G::Attack}},
        {"right and 46 degrees up jumps", {towards(46, 60)}, {G::Jump}},
        {"right and 44 degrees down attacks", {towards(-44, 60)}, {G::Attack}},
        {"right and 46 degrees down slides", {towards(-46, 60)}, {G::Slip}},
        {"straight left does nothing but is used up", {{340, 240}, {340, 320}}, {G::None, std::nullopt}},
        {"up-left jumps", {{340, 241}}, {G::Jump}},
        {"down-left slides", {{340, 239}}, {G::Slip}},
        {"49 points waits, 50 acts once", {{400, 289}, {400, 290}, {400, 400}}, {std::nullopt, G::Jump, std::nullopt}},
        {"a second swipe of one touch does nothing", {{400, 300}, {400, 100}}, {G::Jump, std::nullopt}},
        {"too short", {{430, 250}, {410, 260}}, {std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SwipeRecognizer s;
        s.begin(o);
        ASSERT_EQ(c.moves.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < c.moves.size(); ++i) EXPECT_EQ(s.move(c.moves[i]), c.want[i]) << c.name << " #" << i;
    }
}

TEST(SwipeRecognizer, NothingWithoutABeginOrMoveEvents) {
    SwipeRecognizer s;
    EXPECT_EQ(s.move({400, 400}), std::nullopt);  // no touch began
    s.begin({400, 240});
    EXPECT_TRUE(s.armed());  // lifting the finger without a move acts on nothing
    s.begin({100, 100});     // the next touch re-arms at its own start
    EXPECT_EQ(s.move({100, 40}), SwipeGesture::Slip);
    EXPECT_FALSE(s.armed());
}

TEST(SwipeRecognizer, TutorialReadingHasNoMinimumLength) {
    EXPECT_EQ(SwipeRecognizer::classify({10, 10}, {10, 13}), SwipeGesture::Jump);
    EXPECT_EQ(SwipeRecognizer::classify({10, 10}, {13, 10}), SwipeGesture::Attack);
    EXPECT_EQ(SwipeRecognizer::classify({10, 10}, {10, 7}), SwipeGesture::Slip);
    EXPECT_EQ(SwipeRecognizer::classify({10, 10}, {10, 10}), SwipeGesture::None);  // a tap
}
