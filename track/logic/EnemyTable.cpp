/*
 * Turns a track enemy code into the values that describe the enemy and keeps no state between
 * calls. forCode maps the code to a kind and fills the rest from that kind. hitBox then works from
 * the half sizes stored in the spec, while the barrier functions work from the raw code.
 */
#include "track/logic/EnemyTable.h"

#include "track/logic/TrackTables.h"

EnemySpec EnemyTable::forCode(int code) {
    EnemySpec s;
    s.kind = track::enemyKindOf(code);
    switch (s.kind) {
        // An unknown code leaves here with the struct's defaults, so its skeleton stays -1 and its
        // half sizes stay 0.
        case EK_NONE: return s;
        case EK_GROUND_1:
        case EK_GROUND_2:
        case EK_GROUND_3:
        case EK_GROUND_4:
        case EK_GROUND_5:
        case EK_GROUND_6:
        case EK_GROUND_7:
        case EK_GROUND_8:
            s.skeleton = code;
            s.idleAnimation = "standby";
            s.mirrored = true;
            s.hitEffect = true;
            s.knockOut = "fly";
            break;
        case EK_HAZARD:
            s.skeleton = code;
            s.idleAnimation = "animation";
            break;
        case EK_KNOCKER:
            s.skeleton = code;
            s.idleAnimation = "animation";
            s.mirrored = true;
            break;
        case EK_ROCK:
            s.skeleton = code;
            s.idleAnimation = "stand_by";
            s.hitEffect = true;
            s.knockOut = "breaking";
            break;
        // idleAnimation and knockOut stay null for a dropper, and its knockOutSound stays 0.
        case EK_DROPPER: s.skeleton = code; break;
        case EK_BARRIER: break;
    }
    switch (s.kind) {
        case EK_GROUND_1: s.knockOutSound = 16; break;
        case EK_GROUND_2: s.knockOutSound = 18; break;
        case EK_GROUND_3:
        case EK_GROUND_6: s.knockOutSound = 21; break;
        case EK_GROUND_4:
        case EK_GROUND_5:
        case EK_GROUND_8: s.knockOutSound = 23; break;
        case EK_GROUND_7: s.knockOutSound = 22; break;
        case EK_ROCK: s.knockOutSound = 46; break;
        default: break;
    }
    s.centerToSides = ENEMY_HALF_SIZES[s.kind][0];
    s.centerToBottom = ENEMY_HALF_SIZES[s.kind][1];
    return s;
}

_BoundingBox EnemyTable::hitBox(const EnemySpec& spec, BoxPoint position) {
    // Half sizes 40 and 45 give offset (0, -45) and size 80 x 90.
    return createBoundingBoxWithOrigin(position, BoxPoint{0, -spec.centerToBottom},
                                       BoxPoint{2 * spec.centerToSides, 2 * spec.centerToBottom});
}

int EnemyTable::barrierHeight(int code) {
    if (code == 155) return 70;
    if (code == 156) return 80;
    return 90;
}

// Code 155 gives 4008, 4007, 4009, so the array is not in ascending order.
std::array<int, 3> EnemyTable::barrierImages(int code) { return {3 * code + 3543, 3 * code + 3542, 3 * code + 3544}; }
