#pragma once
// The numbered vocabularies shared by the track core, the track layer and the run: runner and enemy
// states, death causes, jump phases, slopes, themes, enemy kinds, pick-up types and buffs. The values
// are the game's own and travel in duel records, so they never change.
#include <cstdint>

enum ActorStateType : int32_t {
    AS_NONE = -1,
    AS_IDLE = 0,
    AS_RUN = 1,
    AS_ATTACK = 2,
    AS_SLIP = 3,
    AS_JUMP = 4,
    AS_HURT = 5,
    AS_DEAD = 6,
    AS_ON_PLATFORM = 7,
    AS_FALL = 8,
};

enum DeathCauseType : int32_t {
    DC_FALL = 0,
    DC_BARRIER = 1,
    DC_HAZARD = 2,
    DC_DROPPER = 3,
    DC_KNOCKED_OFF = 4,
    DC_ENEMY = 5,
    DC_ROCK = 6,
};

enum JumpPhaseType : int32_t {
    JP_TAKEOFF = 0,
    JP_RISE = 1,
    JP_FALL = 2,
    JP_LANDED = 3,
};

enum SlopeType : int32_t {
    SLOPE_FLAT = 0,
    SLOPE_UP = 1,
    SLOPE_DOWN = 2,
    SLOPE_PIT = 3,
};

enum TrackThemeType : int32_t {
    THEME_0 = 0,
    THEME_1 = 1,
    THEME_2 = 2,
    THEME_3 = 3,
};

enum EnemyKindType : int16_t {
    EK_NONE = 0,
    EK_GROUND_1 = 1,
    EK_GROUND_2 = 2,
    EK_GROUND_3 = 3,
    EK_GROUND_4 = 4,
    EK_GROUND_5 = 5,
    EK_GROUND_6 = 6,
    EK_GROUND_7 = 7,
    EK_GROUND_8 = 8,
    EK_HAZARD = 9,
    EK_KNOCKER = 10,
    EK_ROCK = 11,
    EK_DROPPER = 12,
    EK_BARRIER = 13,
};

enum ToolType : int16_t {
    TT_NONE = -1,
    TT_COIN_1 = 0,
    TT_DOUBLE_GOLD = 1,
    TT_FOOD = 2,
    TT_GOURD = 3,
    TT_BUDDHA = 4,
    TT_CLOUD = 5,
    TT_SHIELD = 6,
    TT_DIAMOND = 7,
    TT_COIN_2 = 8,
    TT_COIN_3 = 9,
};

enum ToolContentType : int32_t {
    TC_FOOD = 0,
    TC_DOUBLE_GOLD = 1,
    TC_NONE = 2,
    TC_GOURD = 3,
    TC_BUDDHA = 4,
    TC_CLOUD = 5,
    TC_SHIELD = 6,
    TC_DIAMOND = 7,
    TC_COIN_1 = 8,
    TC_COIN_2 = 9,
    TC_COIN_3 = 10,
};

enum BuffType : int32_t {
    BUFF_DOUBLE_GOLD = 0,
    BUFF_GOURD = 1,
    BUFF_BUDDHA = 2,
    BUFF_CLOUD = 3,
    BUFF_SHIELD = 4,
    BUFF_KNOCKBACK = 6,  // knockTicks / knockHit
};

constexpr int TRACK_SLOTS = 12;
constexpr int BUFF_SLOTS = 7;
constexpr int COIN_SLOTS = 20;
constexpr float RUNNER_X = 250.0f;
constexpr float OPPONENT_X = 300.0f;
