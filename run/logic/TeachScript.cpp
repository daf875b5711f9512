/*
 * Runs the tutorial as a table of one-time cues plus a small set of lesson flags. A row that fires
 * switches its lesson on and sets awaitingMove, and a swipe has an effect only when it fits that
 * lesson while the flag is set. A landing arms the flag again during the double-jump lesson. The
 * caller carries out the returned cues and moves, so this code only keeps the state.
 */
#include "run/logic/TeachScript.h"

namespace {

enum class Lesson { None, Jump, Slip, Attack, DoubleJump, DoubleJumpDone, Over, End };

struct Row {
    int segment;
    int recycled;
    float before;  // the row holds while x - runner x < before; a huge value: always
    int textId;
    int kind;
    Lesson lesson;
};

// Limits are measured from the runner at x = 200: kNear fires below 250 and kPassed below 200.
constexpr float kAlways = 1e30f;
constexpr float kNear = 50.0f;
constexpr float kPassed = 0.0f;

// Each lesson comes as its segment reaches the runner; its praise as segment 9 nears it some
// recyclings later.
constexpr Row kScript[] = {
    {0, 0, kAlways, 749, -1, Lesson::None},
    {4, 2, kNear, 750, 0, Lesson::Jump},
    {9, 7, kNear, 751, -1, Lesson::None},
    {4, 13, kPassed, 752, 1, Lesson::Slip},
    {9, 19, kNear, 753, -1, Lesson::None},
    {4, 25, kPassed, 754, 2, Lesson::Attack},
    {9, 31, kNear, 755, -1, Lesson::None},
    {4, 37, kPassed, 756, 3, Lesson::DoubleJump},
    {9, 43, kNear, TeachScript::kDoubleJumpPraise, -1, Lesson::DoubleJumpDone},
    {4, 49, kPassed, 758, -1, Lesson::Over},
    {9, 67, kNear, 0, -1, Lesson::End},
};

}  // namespace

TeachCue TeachScript::row(int segment, int recycled, float x) {
    TeachCue cue;
    for (int i = 0; i < kRows; ++i) {
        const Row& r = kScript[i];
        if (r.segment != segment || r.recycled != recycled || taken_[size_t(i)]) continue;
        // A row that is still too far away is not marked as taken, so it can fire on a later call
        // with the same recycled count.
        if (!(x - kRunnerX < r.before)) continue;
        taken_[size_t(i)] = true;
        cue.textId = r.textId;
        cue.kind = r.kind;
        TeachLessons& l = lessons;
        switch (r.lesson) {
            case Lesson::None: break;
            case Lesson::Jump:
                l.jumpLesson = true;
                // A frozen tutorial goes on only through a swipe that returns resume, and that
                // needs awaitingMove; the two must be set together.
                cue.removeTextBox = cue.stopDust = cue.freeze = true;
                l.awaitingMove = true;
                break;
            case Lesson::Slip:
                l.jumpLesson = false;
                l.slipLesson = true;
                cue.removeTextBox = cue.stopDust = cue.freeze = true;
                l.awaitingMove = true;
                break;
            case Lesson::Attack:
                l.slipLesson = false;
                l.attackLesson = true;
                cue.removeTextBox = cue.stopDust = cue.freeze = true;
                l.awaitingMove = true;
                break;
            case Lesson::DoubleJump:  // the world keeps moving
                l.attackLesson = false;
                l.doubleJumpLesson = true;
                cue.removeTextBox = true;
                l.awaitingMove = true;
                break;
            case Lesson::DoubleJumpDone:  // praise only a double jump that was made
                // The row already put the praise text into the cue; without a double jump it is
                // swapped for the reminder.
                if (!l.doubleJumped) cue.textId = kDoubleJumpReminder;
                break;
            case Lesson::Over:
                l.awaitingMove = false;
                l.doubleJumpLesson = false;
                cue.removeGesture = cue.removeTextBox = true;
                break;
            case Lesson::End: cue.startRun = true; break;
        }
        break;
    }
    return cue;
}

TeachMove TeachScript::swipe(SwipeGesture gesture) {
    TeachMove m;
    TeachLessons& l = lessons;
    switch (gesture) {
        case SwipeGesture::Attack:
            if (l.attackLesson && l.awaitingMove) {
                m.removeVeil = m.removeGesture = m.attack = m.resume = true;
                // The lesson flag stays on until a later row, so clearing this is what makes a
                // second attack swipe do nothing.
                l.awaitingMove = false;
            }
            break;
        case SwipeGesture::Jump:
            if (l.jumpLesson && l.awaitingMove) {
                m.jumpStart = m.resume = m.removeGesture = m.removeVeil = true;
                l.awaitingMove = false;
            }
            if (l.doubleJumpLesson && l.awaitingMove) {
                // The first and second swipes start jumps, and the second also sets doubleJumped.
                // A third before landing starts nothing and blocks further ones until landed
                // resets the count.
                l.jumpsSinceLanding += 1;
                if (l.jumpsSinceLanding <= kMaxJumpsBetweenLandings) {
                    m.jumpStart = m.resume = m.removeVeil = true;
                    if (l.jumpsSinceLanding == kMaxJumpsBetweenLandings) l.doubleJumped = true;
                } else {
                    l.awaitingMove = false;
                }
            }
            break;
        case SwipeGesture::Slip:
            if (l.slipLesson && l.awaitingMove) {
                m.removeVeil = m.removeGesture = m.slip = m.resume = true;
                l.awaitingMove = false;
            }
            break;
        case SwipeGesture::None: break;
    }
    return m;
}

void TeachScript::landed() {
    lessons.jumpsSinceLanding = 0;
    // Other lessons want a single swipe, so a landing must not arm them again.
    if (lessons.doubleJumpLesson) lessons.awaitingMove = true;
}
