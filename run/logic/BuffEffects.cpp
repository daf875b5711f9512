/*
 * Changes the track's segments directly and returns the slots or coins touched, so that the caller
 * can update what is drawn. Coins pass through two steps: gourdAttract marks them, and pull moves
 * the marked ones on each call until they are paid out.
 */
#include "run/logic/BuffEffects.h"

#include "track/logic/ContactRules.h"
#include "track/logic/TrackState.h"
#include "track/logic/TrackTables.h"

std::vector<int> BuffEffects::buddhaSubdue(TrackState& s, float runnerX) {
    std::vector<int> slots;
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        TrackSegment& seg = s.segment(i);
        const EnemyKindType kind = seg.enemy.kind;
        if (!seg.hasEnemy || !seg.enemy.exists || kind < EK_GROUND_1 || kind > EK_GROUND_8) continue;
        // There is no lower limit, so enemies behind the runner count too. An enemy at 400 + 250
        // with the runner at 200 is 450 ahead and is subdued.
        if (seg.x + seg.enemyX - runnerX >= kBuddhaReach) continue;
        // Also keeps the slot from being returned again on the next tick.
        seg.hasEnemy = 0;
        slots.push_back(i);
    }
    return slots;
}

int BuffEffects::gourdAttract(TrackState& s, float runnerX) {
    int count = 0;
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        TrackSegment& seg = s.segment(i);
        for (size_t k = 0; k < size_t(COIN_SLOTS); ++k) {
            // Coins already marked are skipped, so the count covers new ones only.
            if (!seg.coinPresent[k] || seg.coinAttracted[k]) continue;
            if (seg.x + seg.coinX[k] - runnerX >= kGourdReach) continue;
            seg.coinAttracted[k] = 1;
            ++count;
        }
    }
    return count;
}

PulledCoins BuffEffects::pull(TrackState& s, float runnerX) {
    PulledCoins out;
    const float target = kPullTargetBase - static_cast<float>(s.runnerY);
    const float segY = 0.0f;  // segments stand at y 0 on the track layer
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        TrackSegment& seg = s.segment(i);
        for (size_t k = 0; k < size_t(COIN_SLOTS); ++k) {
            if (!seg.coinPresent[k] || !seg.coinAttracted[k]) continue;
            const int kind = seg.coinKind[k];
            const int value = track::coinValue(kind);
            // A coin kind worth nothing is neither moved nor collected.
            if (value == 0) continue;
            bool moved = false;
            if (seg.coinY[k] + segY > target) {
                seg.coinY[k] -= kPullStep;
                moved = true;
                // A step that would pass below the target is taken back. With the target at 80, a
                // coin at 90 goes to 70 and returns to 90. Coins at or below the target are not
                // raised.
                if (target > seg.coinY[k] + segY) seg.coinY[k] += kPullStep;
            }
            if (seg.coinX[k] + seg.x > runnerX) {
                seg.coinX[k] -= kPullStep;
                moved = true;
            } else {
                // Collection depends on x alone: a coin no longer to the right of the runner is
                // paid whatever its height.
                const int paid = s.buff(BUFF_DOUBLE_GOLD) ? 2 * value : value;
                s.gold += paid;
                s.goldScore += ContactRules::addTotalGoldScore(paid, s.distanceM);
                // Without this the coin would be paid again on the next tick.
                seg.coinPresent[k] = 0;
                out.collected.push_back(CoinRef{i, int(k)});
                continue;
            }
            if (moved) out.moved.push_back(CoinRef{i, int(k)});
        }
    }
    return out;
}
