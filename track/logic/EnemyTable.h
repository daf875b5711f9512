#pragma once
// What an enemy made from a track enemy code is: its kind, skeleton, idle animation, mirroring,
// half sizes and hit box, its knock-out animation and sound, and a barrier's three pictures.
#include <array>
#include <cstdint>

#include "track/logic/BoundingBox.h"
#include "track/logic/TrackTypes.h"

struct EnemySpec {
    EnemyKindType kind = EK_NONE;  // EK_NONE for a code the track does not make
    int skeleton = -1;             // skeleton id, -1 for none (barriers, unknown codes)
    const char* idleAnimation = nullptr;
    bool mirrored = false;           // x scale -1
    bool hitEffect = false;          // carries the hit effect skeleton
    const char* knockOut = nullptr;  // "fly" (moving off) or "breaking"; null when it cannot be knocked out
    int knockOutSound = 0;
    float centerToSides = 0;
    float centerToBottom = 0;
};

class EnemyTable {
public:
    static constexpr uint16_t ENEMY_HALF_SIZES[14][2] = {
        {0, 0},   {40, 45}, {37, 45}, {23, 45}, {41, 51}, {40, 50}, {39, 49},
        {21, 46}, {38, 41}, {25, 25}, {30, 17}, {20, 30}, {50, 40}, {50, 60},
    };
    static constexpr int kHitEffectSkeleton = 54;
    static constexpr int kDustSkeleton = 51;
    static constexpr int SND_DROPPER_LANDS = 40;
    static constexpr float kDropperWaitAbove = 200.0f;  // above the window's top
    static constexpr float kDropperDrop = 60.0f;        // below its placed y
    static constexpr float kDropperFallSeconds = 0.3f;
    static constexpr float kFlyX = 800.0f;
    static constexpr float kFlyY = 800.0f;
    static constexpr float kFlySeconds = 1.0f;

    static EnemySpec forCode(int code);
    // The hit box of an enemy at a position: offset (0, -ctb), size (2 cts, 2 ctb).
    static _BoundingBox hitBox(const EnemySpec& spec, BoxPoint position);

    // A barrier's picture height above its placed y: 70, 80 or 90 for codes 155, 156, 157.
    static int barrierHeight(int code);
    // A barrier's three pictures: 3 x code + 3543, + 3542 and + 3544.
    static std::array<int, 3> barrierImages(int code);
};
