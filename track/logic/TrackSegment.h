#pragma once
// The run data of one track segment: its map record and geometry, where it stands, and what
// generation or the replay put on it. The track layer draws a segment from this; the run's buffs
// (bridges, the gourd, the Buddha light) and its barrier and dropper steps read and change it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "track/logic/MapRecord.h"
#include "track/logic/TrackTypes.h"

// A picture laid on a segment, anchored at its lower-left corner.
struct TrackDecoration {
    int imageId = 0;
    float x = 0;
    float y = 0;
    int z = 10;
    bool centred = false;  // x is to be (segment width - picture width) / 2: only the layer knows the width
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    bool setScaleX = false;  // lamps set their x scale to 1.0 explicitly
    bool aliased = false;    // nearest-pixel filtering (lamps)
};

// The enemy object placed on a segment.
struct TrackEnemy {
    bool exists = false;  // an enemy object was made (it stays after a kill, knocked out)
    int code = -1;        // track enemy code it was made from
    EnemyKindType kind = EK_NONE;
    int actionState = AS_IDLE;
    float createX = 0;  // where the object's skeleton is placed
    float createY = 0;
    bool idleLoop = false;  // kinds with an idle animation start it
};

// The cloud or diamond pick-up hanging over a segment.
enum SpecialKind : int { SPECIAL_NONE = 0, SPECIAL_DIAMOND = 1, SPECIAL_CLOUD = 2 };
struct TrackSpecial {
    SpecialKind kind = SPECIAL_NONE;
    int y = 0;  // height, the centre of its pick-up window
    bool visible = false;
};

struct TrackSegment {
    static constexpr float kSpecialX = -100.0f;

    // The record and the geometry the physics reads.
    long mapResId = -1;
    std::shared_ptr<const MapRecord> record;  // null for the built-in blank segment
    int mapNumber = 0;
    int widthTiles = 0;
    float width = 0;  // points: width in tiles x tile size
    int leftGround = 100;
    int rightGround = 100;
    bool blank = false;     // built in because no record could be had: plain base-level ground
    bool replayed = false;  // rebuilt from a duel record

    float x = 0;  // position on the track layer; y is always 0

    float overlayHeight = -1.0f;
    uint8_t overlayHigh = 0;
    uint8_t overlayOn = 0;
    uint8_t hasEnemy = 0;
    uint8_t hasItem = 0;
    uint8_t hasCloud = 0;
    uint8_t hasDiamond = 0;
    uint8_t dropStarted = 0;
    uint8_t barrierShown = 0;
    uint8_t bridged = 0;
    int32_t bridgeSlope = -1;
    float enemyX = -1.0f;
    float enemyY = -1.0f;
    int32_t enemyCode = -1;
    float itemX = -1.0f;
    float itemY = -1.0f;
    int32_t itemKind = -1;

    TrackEnemy enemy;
    // The item box object: its content code and type; it stays (hidden) after it is taken.
    bool itemExists = false;
    int itemContent = -1;
    ToolType itemType = TT_NONE;

    // Coin slots: 0..16 along the segment, 17..19 on an overlay platform.
    std::array<uint8_t, COIN_SLOTS> coins{};  // an object was placed in the slot
    std::array<uint8_t, COIN_SLOTS> coinPresent{};
    std::array<float, COIN_SLOTS> coinX{};
    std::array<float, COIN_SLOTS> coinY{};
    std::array<int16_t, COIN_SLOTS> coinKind{};  // ToolType
    std::array<int, COIN_SLOTS> coinContent{};
    std::array<uint8_t, COIN_SLOTS> coinAttracted{};

    // The overlay platform carried by this segment (record 110 + 30 x theme), if any.
    bool platform = false;
    float platformX = 0;
    float platformY = 0;

    TrackSpecial special;
    std::vector<TrackDecoration> decorations;

    bool isPit() const { return mapNumber == 21; }
};
