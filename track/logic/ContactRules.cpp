/*
 * Settles what the runner touches on one segment by comparing its x distance from the segment and
 * its height with each object's window. Results go straight into the shared track state as
 * counters, buffs, deaths and cleared presence flags, while events are emitted for what has to be
 * seen or heard. Clearing a flag is what keeps the same object from counting again on the next
 * pass.
 */
#include "track/logic/ContactRules.h"

#include <cstdlib>

#include "track/logic/TrackTables.h"

int ContactRules::addTotalGoldScore(int gold, long distance) {
    // A negative distance scores nothing. Large ones are capped before the narrowing to int, which
    // they might not fit.
    if (distance < 0) return 0;
    int d = distance > 1000000000L ? 1000000000 : static_cast<int>(distance);
    return gold * track::goldScoreFactor(d);
}

void ContactRules::startBuff(TrackState& s, int buff) {
    size_t b = static_cast<size_t>(buff);
    if (s.buffOn[b] == 0) {
        s.buffOn[b] = 1;
        s.buffTicks[b] = 0;
    } else {
        s.buffTicks[b] = 1;
    }
}

void ContactRules::apply(int slot, float g, bool shieldShowing) {
    // The fraction is cut off before the sign is dropped, so a runnerY of -120.7 gives a height of
    // 120.
    const int h = std::abs(static_cast<int>(s_.runnerY));
    // Pick-ups come before the enemy, so a cloud or shield taken here is already switched on when
    // the enemy on the same segment is tested.
    special(slot, h);
    coins(slot, h, g);
    item(slot, h, g);
    enemy(slot, h, g, shieldShowing);
}

void ContactRules::special(int slot, int h) {
    TrackSegment& seg = s_.segment(slot);
    if (!seg.hasCloud && !seg.hasDiamond) return;
    const float dx = s_.runnerX - seg.x;
    // The window is the one of this segment's own pick-up.
    const int y = seg.special.y;
    // For a pick-up at y 400 the height must be from 150 to 300, with the runner 40 to 150 to the
    // left of the segment's x.
    if (!(dx >= -150.0f && dx <= -40.0f && y - 250 <= h && h < y - 99)) return;
    if (seg.hasCloud) {
        s_.emit(TrackEventType::Sound, slot, SND_ITEM);
        startBuff(s_, BUFF_CLOUD);
        s_.cloudTaken += 1;
        seg.hasCloud = 0;
    } else {
        s_.diamonds += 1;
        seg.hasDiamond = 0;
    }
    s_.itemsTaken += 1;
    seg.special.visible = false;
    s_.emit(TrackEventType::SpecialTaken, slot);
}

void ContactRules::coins(int slot, int h, float g) {
    TrackSegment& seg = s_.segment(slot);
    const float dx = s_.runnerX - seg.x;
    for (int i = 0; i < COIN_SLOTS; ++i) {
        size_t k = size_t(i);
        if (!seg.coinPresent[k]) continue;
        bool taken;
        // Slots below 17 form the low row, the rest the high one. With g at -100 the low row is
        // taken up to height 150 and the high row above 200 up to 270; between them neither is
        // reached.
        if (i < 17) {
            taken = dx >= seg.coinX[k] - 60.0f && dx <= seg.coinX[k] + 60.0f && float(h) <= 50.0f - g;
        } else {
            taken = dx >= seg.coinX[k] - 100.0f && dx <= seg.coinX[k] + 100.0f && 100.0f - g < float(h) &&
                    float(h) <= 170.0f - g;
        }
        if (!taken) continue;
        int value = track::coinValue(seg.coinKind[k]);
        // A coin without value gives no gold and no sound, yet is still cleared and reported as
        // taken.
        if (value > 0) {
            // Doubled before both sums, so the gold and the score grow alike: a value of 3 counts
            // as 6 in each.
            if (s_.buff(BUFF_DOUBLE_GOLD)) value *= 2;
            s_.emit(TrackEventType::Sound, slot, SND_COIN);
            s_.gold += value;
            s_.goldScore += addTotalGoldScore(value, s_.distanceM);
        }
        seg.coinPresent[k] = 0;
        s_.emit(TrackEventType::CoinTaken, slot, i);
    }
}

void ContactRules::item(int slot, int h, float g) {
    TrackSegment& seg = s_.segment(slot);
    if (!seg.hasItem) return;
    const float dx = s_.runnerX - seg.x;
    if (!(dx >= seg.itemX - 60.0f && dx <= seg.itemX + 60.0f && float(h) < track::kPickupHitHeight - g)) return;
    auto buffItem = [&](int buff, int32_t& counter) {
        s_.emit(TrackEventType::Sound, slot, SND_ITEM);
        startBuff(s_, buff);
        s_.itemsTaken += 1;
        counter += 1;
    };
    switch (seg.itemType) {
        case TT_DOUBLE_GOLD: buffItem(BUFF_DOUBLE_GOLD, s_.doubleGoldTaken); break;
        case TT_GOURD: buffItem(BUFF_GOURD, s_.gourdTaken); break;
        case TT_BUDDHA: buffItem(BUFF_BUDDHA, s_.buddhaTaken); break;
        case TT_CLOUD: buffItem(BUFF_CLOUD, s_.cloudTaken); break;
        case TT_SHIELD: buffItem(BUFF_SHIELD, s_.shieldTaken); break;
        case TT_FOOD:
            s_.emit(TrackEventType::Sound, slot, SND_ITEM);
            // A flat 10 gold, which double gold does not change.
            s_.gold += 10;
            s_.goldScore += addTotalGoldScore(10, s_.distanceM);
            s_.foodTaken += 1;
            break;
        case TT_DIAMOND:
            s_.emit(TrackEventType::Sound, slot, SND_DIAMOND);
            s_.diamonds += 1;
            break;
        default: break;
    }
    // Reached for every type, so a box of an unlisted type also disappears, without any effect.
    seg.hasItem = 0;
    s_.emit(TrackEventType::ItemTaken, slot);
}

void ContactRules::hurt(int cause) {
    s_.runnerState = AS_DEAD;
    s_.deathCause = cause;
    s_.cleanTravel = 0;
}

void ContactRules::kill(int slot) {
    TrackSegment& seg = s_.segment(slot);
    s_.kills += 1;
    // Score and kill count belong to ground enemies beaten by an attack or the cloud; the other
    // knock-outs below do not come through here.
    s_.killScore += track::killScore(s_.distanceM);
    seg.enemy.actionState = AS_DEAD;
    seg.hasEnemy = 0;
    s_.emit(TrackEventType::EnemyKnockedOut, slot);
}

void ContactRules::enemy(int slot, int h, float g, bool shieldShowing) {
    TrackSegment& seg = s_.segment(slot);
    if (!seg.hasEnemy) return;
    const EnemyKindType kind = seg.enemy.kind;
    const bool ground = kind >= EK_GROUND_1 && kind <= EK_GROUND_8;
    // Starts the attack once, since the state set here fails the test next time. A segment at x
    // 900 triggers it when the runner reaches x 600. It is tested before the contact window, so no
    // touch is needed.
    if (seg.x - s_.runnerX <= kAttackRange && seg.enemy.actionState != AS_ATTACK && !s_.buff(BUFF_BUDDHA) && ground) {
        seg.enemy.actionState = AS_ATTACK;
        s_.emit(TrackEventType::EnemyAttack, slot);
    }
    const float dx = s_.runnerX - seg.x;
    const float w = track::enemyHalfWidth(kind);
    if (!(dx >= seg.enemyX - w && dx <= seg.enemyX + w && float(h) < track::enemyHitHeight(kind) - g)) return;

    const bool invincible = s_.buff(BUFF_CLOUD);
    const bool attacking = s_.runnerState == AS_ATTACK;
    const bool shield = s_.buff(BUFF_SHIELD);
    switch (kind) {
        case EK_HAZARD:
            // The cloud is asked before the shield, so a shield is not used up while the cloud
            // already protects.
            if (invincible) return;
            if (shield) {
                s_.buffOn[BUFF_SHIELD] = 0;
                seg.hasEnemy = 0;
                return;
            }
            s_.emit(TrackEventType::Sound, slot, SND_HAZARD_HIT);
            hurt(DC_HAZARD);
            s_.killerKind = EK_HAZARD;
            return;
        case EK_KNOCKER:
            if (invincible) return;
            // Sounds before the shield is looked at, so a blocked hit is heard too.
            s_.emit(TrackEventType::Sound, slot, SND_CHASER_HIT);
            if (shield) {
                s_.buffOn[BUFF_SHIELD] = 0;
                seg.hasEnemy = 0;
                return;
            }
            // This contact pushes the runner back instead of ending the run.
            s_.buffOn[BUFF_KNOCKBACK] = 1;
            s_.cleanTravel = 0;
            return;
        case EK_ROCK:
            // A shield does not help against a rock; only an attack or the cloud clears it, and no
            // kill is counted.
            if (attacking || invincible) {
                seg.enemy.actionState = AS_DEAD;
                seg.hasEnemy = 0;
                s_.emit(TrackEventType::EnemyKnockedOut, slot);
                return;
            }
            hurt(DC_ROCK);
            return;
        case EK_DROPPER:
            if (invincible) return;
            // The dropper hurts only at a reach of exactly 600; at other values contact passes
            // without effect.
            if (s_.dropReach == kDropReach) hurt(DC_DROPPER);
            return;
        case EK_BARRIER:
            if (invincible) return;
            // Sliding passes under, and the barrier stays present.
            if (s_.runnerState != AS_SLIP) hurt(DC_BARRIER);
            return;
        default: break;
    }
    if (!ground) return;
    // Comes before the shield branch, so beating the enemy leaves the shield unspent.
    if (attacking || invincible) {
        kill(slot);
    } else if (shield && shieldShowing) {
        s_.buffOn[BUFF_SHIELD] = 0;
        seg.enemy.actionState = AS_DEAD;
        seg.hasEnemy = 0;
        s_.emit(TrackEventType::EnemyKnockedOut, slot);
    } else {
        hurt(DC_ENEMY);
        s_.killerKind = kind;
    }
}
