/*
 * Checks how a runner moves between action states and what an accepted move asks to be shown and
 * heard, then the outfit lookups and the boxes built from a role's half sizes. The machine keeps
 * its state between calls, so the tests that chain jumps or jump phases depend on call order,
 * while the table tests build a fresh machine per row. What the track reports goes in through
 * trackState and trackJumpPhase, and handTo passes the state and jump count back to the track's
 * input.
 */
#include <gtest/gtest.h>

#include <string>

#include "run/logic/RunnerOutfit.h"
#include "run/logic/RunnerStateMachine.h"
#include "track/logic/BoundingBox.h"
#include "track/logic/TrackHandover.h"

namespace {

// Turns a null name into an empty string, since building a std::string from null is undefined; a
// missing animation then shows up as a failed comparison and not as a crash.
std::string str(const char* s) { return s ? s : ""; }

RunnerStateMachine inState(int32_t state, int32_t jumps = 0) {
    RunnerStateMachine r;
    r.actionState = state;
    r.jumpCount = jumps;
    return r;
}

}  // namespace

TEST(RunnerStateMachine, TransitionsByCallAndState) {
    enum Call { Run, Attack, Slip, Jump, Dead };
    struct Case {
        int32_t from;
        int32_t jumps;
        Call call;
        bool accepted;
        int32_t to;
        int32_t jumpsAfter;
    };
    // A refused call must leave both state and count alone. Running out of a jump clears the count
    // (2 to 0), a jump while falling after one jump still counts as the second (1 to 2), and dying
    // in mid-air keeps the count at 1.
    const Case cases[] = {
        {AS_NONE, 0, Run, true, AS_RUN, 0},          {AS_IDLE, 0, Run, true, AS_RUN, 0},
        {AS_RUN, 1, Run, false, AS_RUN, 1},          {AS_JUMP, 2, Run, true, AS_RUN, 0},
        {AS_RUN, 0, Attack, true, AS_ATTACK, 0},     {AS_JUMP, 1, Attack, false, AS_JUMP, 1},
        {AS_SLIP, 0, Attack, false, AS_SLIP, 0},     {AS_ATTACK, 0, Attack, false, AS_ATTACK, 0},
        {AS_RUN, 0, Slip, true, AS_SLIP, 0},         {AS_ATTACK, 0, Slip, false, AS_ATTACK, 0},
        {AS_FALL, 0, Slip, false, AS_FALL, 0},       {AS_RUN, 0, Jump, true, AS_JUMP, 1},
        {AS_ATTACK, 0, Jump, true, AS_JUMP, 1},      {AS_SLIP, 0, Jump, true, AS_JUMP, 1},
        {AS_JUMP, 1, Jump, true, AS_JUMP, 2},        {AS_JUMP, 2, Jump, false, AS_JUMP, 2},
        {AS_ON_PLATFORM, 0, Jump, true, AS_JUMP, 1}, {AS_FALL, 1, Jump, true, AS_JUMP, 2},
        {AS_DEAD, 0, Jump, false, AS_DEAD, 0},       {AS_IDLE, 0, Jump, false, AS_IDLE, 0},
        {AS_HURT, 0, Jump, false, AS_HURT, 0},       {AS_JUMP, 1, Dead, true, AS_DEAD, 1},
    };
    for (const Case& c : cases) {
        RunnerStateMachine r = inState(c.from, c.jumps);
        bool accepted = false;
        switch (c.call) {
            case Run: accepted = r.run().accepted; break;
            case Attack: accepted = r.attack(0, 5409).accepted; break;
            case Slip: accepted = r.slip().accepted; break;
            case Jump: accepted = r.jump1(0).accepted; break;
            case Dead: accepted = r.dead().accepted; break;
        }
        // The enum prints as its number, so a failed row reads as the starting state and a call
        // from 0 for Run to 4 for Dead.
        EXPECT_EQ(accepted, c.accepted) << c.from << " call " << c.call;
        EXPECT_EQ(r.actionState, c.to) << c.from << " call " << c.call;
        EXPECT_EQ(r.jumpCount, c.jumpsAfter) << c.from << " call " << c.call;
    }
}

TEST(RunnerStateMachine, JumpCountingSoundsAndTheRefusedThirdJump) {
    RunnerStateMachine r = inState(AS_RUN);
    JumpPlay a = r.jump1(2);
    EXPECT_TRUE(a.firstJump);
    EXPECT_EQ(a.sound, 19);
    EXPECT_EQ(r.jumpPhase, JP_TAKEOFF);
    // Moved on by hand, because no track reports phases here; the second jump is thus made during
    // the rise.
    r.jumpPhase = JP_RISE;
    JumpPlay b = r.jump1(2);
    EXPECT_TRUE(b.secondJump);
    EXPECT_FALSE(b.firstJump);
    // Two jumps are already counted, so a third is refused in the fall as well.
    r.actionState = AS_FALL;
    JumpPlay c = r.jump1(2);
    EXPECT_FALSE(c.accepted);
    EXPECT_TRUE(c.hideDust);              // still hides the dust
    EXPECT_EQ(r.previousState, AS_FALL);  // and records the previous state
    EXPECT_EQ(c.sound, 0);
    EXPECT_FALSE(c.firstJump || c.secondJump);
    EXPECT_EQ(RunnerStateMachine::jumpSound(0), 15);
    EXPECT_EQ(RunnerStateMachine::jumpSound(1), 17);
    EXPECT_EQ(RunnerStateMachine::jumpSound(3), 20);
    // Role 12 gets the same sound as role 0.
    EXPECT_EQ(RunnerStateMachine::jumpSound(12), 15);
}

TEST(RunnerStateMachine, AttackAnimationAndSoundByRoleAndWeapon) {
    struct Case {
        int32_t role;
        int32_t weapon;
        const char* animation;
        int sound;
    };
    // The sound goes with the weapon: 5409 gives 27 for role 0 and role 3 alike, and id 0 gives 0.
    // The animation depends on the role too: in these rows role 3 has three attacks, role 2 has
    // two, and roles 0 and 1 have one.
    const Case cases[] = {
        {0, 5409, "attack", 27},
        {1, 5402, "attack", 25},
        {0, 0, "attack", 0},
        {1, 5416, "attack", 25},
        {0, 5408, "attack", 29},
        {0, 5411, "attack", 25},
        {2, 5415, "attack", 30},
        {2, 5407, "attack", 31},
        {2, 5405, "attack2", 28},
        {3, 5401, "attack", 24},
        {3, 5414, "attack2", 30},
        {3, 5403, "attack3", 26},
        // A weapon the role does not carry falls back to the plain attack, so the state comes back.
        {2, 0, "attack", 0},
        {3, 0, "attack", 0},
        {3, 5409, "attack", 27},
    };
    for (const Case& c : cases) {
        // A machine reused across rows would still be in AS_ATTACK and refuse the next attack.
        RunnerStateMachine r = inState(AS_RUN);
        RunnerPlay p = r.attack(c.role, c.weapon);
        EXPECT_EQ(str(p.animation), c.animation) << c.role << "/" << c.weapon;
        EXPECT_EQ(p.sound, c.sound) << c.role << "/" << c.weapon;
        EXPECT_EQ(r.previousState, AS_RUN);
    }
    RunnerStateMachine s = inState(AS_RUN);
    RunnerPlay slide = s.slip();
    EXPECT_EQ(str(slide.animation), "slip");
    EXPECT_EQ(slide.sound, 42);
}

TEST(RunnerStateMachine, TrackStatesAndJumpPhases) {
    struct Case {
        int32_t reported;
        TrackStateAction action;
        int32_t after;
    };
    // A reported death is answered with an action but leaves the state at AS_RUN; the move to
    // AS_DEAD is made by dead(). Reports of running or slipping change nothing.
    const Case cases[] = {{AS_ON_PLATFORM, TrackStateAction::OnPlatform, AS_ON_PLATFORM},
                          {AS_JUMP, TrackStateAction::Jump, AS_JUMP},
                          {AS_FALL, TrackStateAction::Fall, AS_FALL},
                          {AS_DEAD, TrackStateAction::Death, AS_RUN},
                          {AS_RUN, TrackStateAction::None, AS_RUN},
                          {AS_SLIP, TrackStateAction::None, AS_RUN}};
    for (const Case& c : cases) {
        RunnerStateMachine r = inState(AS_RUN);
        EXPECT_EQ(r.trackState(c.reported), c.action) << c.reported;
        EXPECT_EQ(r.actionState, c.after) << c.reported;
    }

    struct Rise {
        long r;
        int32_t role;
        int32_t level;
        const char* name;
    };
    // For role 0 the variants open with the level: r 1 gives b from level 2, r 2 gives c at level
    // 4, and at the lower levels shown the pick drops back to a. At level 1, role 1 already gets b
    // and role 3 already gets c.
    const Rise rises[] = {{0, 0, 9, "jump_step2_a"}, {1, 0, 1, "jump_step2_a"}, {1, 0, 2, "jump_step2_b"},
                          {2, 0, 3, "jump_step2_a"}, {2, 0, 4, "jump_step2_c"}, {1, 1, 1, "jump_step2_b"},
                          {2, 3, 1, "jump_step2_c"}};
    for (const Rise& c : rises) EXPECT_EQ(str(RunnerStateMachine::riseAnimation(c.r, c.role, c.level)), c.name);

    RunnerStateMachine r = inState(AS_JUMP, 1);
    // The arguments after the phase are the pick, the role and the level, as for riseAnimation: 1,
    // 0, 1 gives the same name as in the table above.
    JumpPhasePlay rise = r.trackJumpPhase(JP_RISE, 1, 0, 1);
    EXPECT_EQ(str(rise.animation), "jump_step2_a");
    EXPECT_TRUE(rise.stopDust);
    EXPECT_EQ(r.jumpPhase, JP_RISE);
    EXPECT_EQ(str(r.trackJumpPhase(JP_FALL, 0, 0, 1).animation), "jump_step3");
    EXPECT_EQ(str(r.trackJumpPhase(JP_FALL, 2, 1, 1).animation), "jump_step3_forc");
    // Compared with nullptr directly, since str would make null and an empty name look alike. The
    // same role with pick 2 does get an animation, so null is the answer for pick 1.
    EXPECT_EQ(r.trackJumpPhase(JP_FALL, 1, 1, 1).animation, nullptr);
    JumpPhasePlay land = r.trackJumpPhase(JP_LANDED, 0, 0, 1);
    EXPECT_EQ(str(land.animation), "jump_step4");
    EXPECT_TRUE(land.landDust && land.callRun);
    // Landing puts the phase back to the one a new jump starts in.
    EXPECT_EQ(r.jumpPhase, JP_TAKEOFF);

    TrackInput in;
    r.actionState = AS_SLIP;
    r.jumpCount = 2;
    r.handTo(in);
    EXPECT_EQ(in.runnerState, AS_SLIP);
    EXPECT_EQ(in.jumpCount, 2);
}

TEST(RunnerOutfit, SlotsAndSizes) {
    stuRoleClothes_tag c{};
    EXPECT_EQ(RunnerOutfit::headGearOf(c, 0), 0);
    c.headWorn[1] = 1;
    c.headWorn[5] = 1;  // the last set flag wins
    EXPECT_EQ(RunnerOutfit::headGearOf(c, 0), 5417);
    c.weaponEquipped[0] = 1;
    // The same two flags give a different id for the three roles below, because a slot is read
    // through the role's own weapons.
    c.weaponEquipped[2] = 1;
    EXPECT_EQ(RunnerOutfit::weaponOf(0, c, 0), 5408);
    EXPECT_EQ(RunnerOutfit::weaponOf(2, c, 0), 5405);
    EXPECT_EQ(RunnerOutfit::weaponOf(3, c, 0), 5403);
    c.weaponEquipped[2] = 0;
    c.weaponEquipped[4] = 1;  // an empty slot of role 3 reads as id 0
    EXPECT_EQ(RunnerOutfit::weaponOf(3, c, 0), 0);
    // Keeps the low 16 bits, so 0x1234 is dropped. The digits are hexadecimal: 0x5414 is not the
    // decimal id 5414.
    EXPECT_EQ(RunnerOutfit::recordedId(0x12345414), 0x5414);

    struct Size {
        int32_t role;
        float sides, bottom;
    };
    // Roles outside 0 to 3, here -1 and 7, get the sizes of role 0.
    const Size sizes[] = {{0, 27, 55}, {1, 40, 45}, {2, 37, 45}, {3, 23, 45}, {-1, 27, 55}, {7, 27, 55}};
    for (const Size& s : sizes) {
        HalfSizes h = RunnerOutfit::halfSizes(s.role);
        EXPECT_FLOAT_EQ(h.centerToSides, s.sides) << s.role;
        EXPECT_FLOAT_EQ(h.centerToBottom, s.bottom) << s.role;
    }
}

TEST(BoundingBox, RunnerBoxesAndMirroring) {
    const HalfSizes h = RunnerOutfit::halfSizes(0);
    const BoxPoint at{250, 125};
    // The offset is added to the point, so y is 125 - 55 = 70. The size doubles the half sizes,
    // giving 54 by 110.
    _BoundingBox hit =
        createBoundingBoxWithOrigin(at, {0, -h.centerToBottom}, {2 * h.centerToSides, 2 * h.centerToBottom});
    // Starts 27 to the right of the point, 250 + 27 = 277, and 10 lower in y than the hit box, 125
    // - 65 = 60.
    _BoundingBox attack = createBoundingBoxWithOrigin(at, {h.centerToSides, -h.centerToBottom - 10}, {40, 20});
    EXPECT_FLOAT_EQ(hit.actual.x, 250);
    EXPECT_FLOAT_EQ(hit.actual.y, 70);
    EXPECT_FLOAT_EQ(hit.actual.height, 110);
    EXPECT_FLOAT_EQ(attack.actual.x, 277);
    EXPECT_FLOAT_EQ(attack.actual.y, 60);
    // Boxes are placed anew from their stored offsets: 100 + 27 = 127, not 277 moved on by 100.
    transformBoxes({100, 0}, 1.0f, hit, attack);
    EXPECT_FLOAT_EQ(hit.actual.x, 100);
    EXPECT_FLOAT_EQ(attack.actual.x, 127);
    transformBoxes({100, 0}, -1.0f, hit, attack);
    // Mirrored about x = 100: the box that covered 127 to 167 now covers 33 to 73, and x is its
    // left edge, 33. Negating the offset alone would give 73.
    EXPECT_FLOAT_EQ(attack.actual.x, 127 - 40 - 54);
    // The transform moves the actual box; the original must stay as built, because the next
    // placement starts from it.
    EXPECT_FLOAT_EQ(hit.original.width, 54);
}
