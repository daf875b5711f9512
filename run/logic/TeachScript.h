#pragma once
// The tutorial's script: the hint rows keyed to a segment index and to the number of segments
// recycled so far, the four lessons, and what the swipes and landings do to them. The tutorial
// layer asks for the row of each segment in its pass and carries out the cue it gets back.
#include <bitset>
#include <cstdint>

#include "run/logic/SwipeRecognizer.h"

// The lesson now running (at most one) and the swipe it waits for.
struct TeachLessons {
    bool jumpLesson = false;
    bool slipLesson = false;
    bool attackLesson = false;
    bool doubleJumpLesson = false;
    bool awaitingMove = false;
    int32_t jumpsSinceLanding = 0;  // jumps in the double-jump lesson since the runner last landed
    bool doubleJumped = false;      // a second jump was made in the air during the double-jump lesson
};

// What the layer does for a script row.
struct TeachCue {
    int textId = 0;              // hint to put up, 0 for none
    int kind = -1;               // dialog kind: -1 text only, 0 jump, 1 slip, 2 attack, 3 double jump
    bool removeTextBox = false;  // before the hint
    bool removeGesture = false;
    bool stopDust = false;  // the runner's dust stops
    bool freeze = false;    // the tick is unscheduled until the lesson's swipe
    bool startRun = false;  // the tutorial is over: the real run starts
};

// What the layer does for a swipe.
struct TeachMove {
    bool removeVeil = false;
    bool removeGesture = false;
    bool jumpStart = false;  // the runner's jump starts again from take-off (also in the air)
    bool attack = false;     // the runner attacks and the practice enemy flies off
    bool slip = false;
    bool resume = false;  // the tick is scheduled again
    bool any() const { return removeVeil || removeGesture || jumpStart || attack || slip || resume; }
};

class TeachScript {
public:
    static constexpr float kRunnerX = 200.0f;
    static constexpr int kMaxJumpsBetweenLandings = 2;
    // After the double-jump lesson: the praise when the player made a double jump, else a reminder.
    static constexpr int kDoubleJumpPraise = 757;
    static constexpr int kDoubleJumpReminder = 759;

    // The row of segment index `segment`, when `recycled` matches, its condition holds for the
    // segment's position x (after scrolling) and it has not been taken yet; the lesson flags change
    // as the row says. A row is taken once.
    TeachCue row(int segment, int recycled, float x);
    // A recognised swipe (a tap is SwipeGesture::None and does nothing).
    TeachMove swipe(SwipeGesture gesture);
    // The runner is back on the ground and running.
    void landed();

    TeachLessons lessons;

private:
    static constexpr int kRows = 11;
    std::bitset<kRows> taken_;
};
