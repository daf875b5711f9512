#pragma once
// The cloud sprint's bridges over pits: which picture, height and ramp a pit gets from the maps
// next to it, and the scan that bridges each pit as it comes near the screen.
#include <vector>

struct TrackState;

struct BridgeChoice {
    int picture = 0;
    bool mirrored = false;  // x scale -1
    float y = 0;
    int slope = -1;  // bridgeSlope to set: 0 rising, 1 falling, -1 unchanged
};

struct BridgePlaced {
    int slot = 0;
    BridgeChoice choice;
};

class PitBridge {
public:
    static constexpr int kPitMap = 21;
    static constexpr float kSpriteX = 25.0f;
    static constexpr float kReachAhead = 10.0f;

    // The bridge of a pit between a previous map (with its pit level when it is a pit: 0 base,
    // 100 raised) and a next map, on a track theme 0..3.
    static BridgeChoice choose(int prevMap, float prevPitLevel, int nextMap, int theme);
    // Bridges every pit segment, in slot order, that is not yet bridged and whose x minus the
    // window width is below 10; sets bridged and the ramp.
    static std::vector<BridgePlaced> scan(TrackState& s, int theme, float windowWidth);
};
