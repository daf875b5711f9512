#pragma once
// What a pick-up made from a content code is: its type and the skin on its item box, the box
// sizes every pick-up shares, and the content drawn by distance for a new coin or item box.
#include "track/logic/BoundingBox.h"
#include "track/logic/TrackTypes.h"

class RandomSource;

struct ToolSpec {
    ToolType kind = TT_NONE;     // TT_NONE for TC_NONE and unknown codes
    const char* skin = nullptr;  // skin on bone "daojutubiao", null for coins and none
};

class ToolTable {
public:
    static constexpr int SPN_COIN = 21;
    static constexpr int SPN_ITEM_BOX = 24;
    static constexpr float kCenterToSides = 45.0f;
    static constexpr float kCenterToBottom = 39.0f;

    // The type and skin of a content code; food's skin follows the current role.
    static ToolSpec forContent(int content, int currentRole);
    // The content a new pick-up of a skeleton draws at a distance: a coin value for the coin
    // skeleton, an item (never the last one's type) for the item box, -1 for any other skeleton.
    static int drawContent(RandomSource& rng, int skeletonId, int distanceM, int lastContent);

    // Every pick-up's boxes at a position: hit box (-45, -39) 90 x 78, attack box (45, -10) 20 x 20.
    static _BoundingBox hitBox(BoxPoint position);
    static _BoundingBox attackBox(BoxPoint position);
};
