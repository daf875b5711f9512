#pragma once
// A player for headless runs: it reads the track ahead of the runner and answers with the swipe a
// careful player would make — a jump before a run of pits (a second one at the top of the first
// when the pits are long), a jump near the top of a short ramp up (a runner walking up one meets
// the raised ground's front wall), a jump over hazards, chasers and droppers, an attack on ground
// enemies and rocks, a slide under barriers. It plays well enough to keep a run going for a while; it is
// input for tests, not a rule of the game.
#include <algorithm>

#include "engine/Geometry.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "track/CMyMapLayer.h"
#include "track/logic/TrackState.h"
#include "track/logic/TrackTables.h"

namespace runtest {

enum class Move { None, Jump, Slip, Attack };

class RunAutopilot {
public:
    static constexpr float kFrom[2] = {300.0f, 200.0f};

    // The move to make now, from what the track holds ahead of the runner.
    static Move choose(CGameLayer& run) {
        const TrackState& st = run.mapLayer->state();
        const CGamePlayer& runner = *run.runner;
        const float x = st.runnerX;
        const float ahead = float(st.speed) * 50.0f / 30.0f;  // points the track moves in a tick
        if (runner.actionState == AS_JUMP) {
            // The second jump at the top of the first, when the ground below is still a pit run.
            return runner.jumpCount == 1 && st.jumpPhase == JP_FALL && pitsFrom(st, x - 40, x + 120) ? Move::Jump
                                                                                                     : Move::None;
        }
        if (runner.actionState != AS_RUN) return Move::None;
        // A run of pits starting within the next two ticks.
        for (int s = 0; s < TRACK_SLOTS; ++s) {
            const TrackSegment& g = st.segment(s);
            if (g.isPit() && !st.segment(st.prevSlot(s)).isPit() && g.x - x > -10 && g.x - x < 2 * ahead + 10)
                return Move::Jump;
        }
        for (int s = 0; s < TRACK_SLOTS; ++s) {
            const TrackSegment& g = st.segment(s);
            const bool rising = g.leftGround < g.rightGround;
            if (rising && g.x <= x && x < g.x + g.width && g.x + g.width - x < 50 + 2 * ahead &&
                st.runnerY > double(130 - g.rightGround))
                return Move::Jump;
        }
        for (int s = 0; s < TRACK_SLOTS; ++s) {
            const TrackSegment& g = st.segment(s);
            if (!g.hasEnemy) continue;
            const EnemyKindType kind = g.enemy.kind;
            const float gap = g.x + g.enemyX - track::enemyHalfWidth(kind) - x;  // to the near edge of its reach
            switch (kind) {
                case EK_BARRIER:
                    if (gap > 0 && gap < 2 * ahead) return Move::Slip;
                    break;
                case EK_HAZARD:
                case EK_KNOCKER:
                case EK_DROPPER:
                    if (gap > 2 * ahead && gap < 5 * ahead) return Move::Jump;
                    break;
                default:  // ground enemies and rocks
                    if (gap > 0 && gap < 2 * ahead) return Move::Attack;
                    break;
            }
        }
        return Move::None;
    }

    // Where a swipe for the move ends, from kFrom.
    static eng::Vec2 swipeEnd(Move m) {
        switch (m) {
            case Move::Jump: return eng::Vec2(kFrom[0], kFrom[1] + 80);
            case Move::Slip: return eng::Vec2(kFrom[0], kFrom[1] - 80);
            case Move::Attack: return eng::Vec2(kFrom[0] + 80, kFrom[1]);
            case Move::None: break;
        }
        return eng::Vec2(kFrom[0], kFrom[1]);
    }
    static eng::Vec2 swipeStart() { return eng::Vec2(kFrom[0], kFrom[1]); }

private:
    static bool pitsFrom(const TrackState& st, float from, float to) {
        for (int s = 0; s < TRACK_SLOTS; ++s) {
            const TrackSegment& g = st.segment(s);
            if (g.isPit() && g.x < to && g.x + g.width > from) return true;
        }
        return false;
    }
};

}  // namespace runtest
