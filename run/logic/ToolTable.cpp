/*
 * Maps a content code to its pick-up type and skin, routes a draw to the coin or item table by
 * skeleton id, and places the shared boxes around a position. The class keeps no state: a draw
 * takes its randomness and the previous content from the caller.
 */
#include "run/logic/ToolTable.h"

#include "track/logic/PickupDraw.h"
#include "track/logic/TrackTables.h"

ToolSpec ToolTable::forContent(int content, int currentRole) {
    ToolSpec s;
    s.kind = track::toolTypeOf(content);
    switch (content) {
        case TC_FOOD:
            switch (currentRole) {
                case 0: s.skin = "dj_taozi"; break;
                case 1: s.skin = "dj_rou"; break;
                case 2: s.skin = "dj_tangseng10"; break;
                default: s.skin = "dj_baigujing10"; break;
            }
            break;
        case TC_DOUBLE_GOLD: s.skin = "dj_shuangbeijinbi"; break;
        case TC_GOURD: s.skin = "dj_hulu"; break;
        case TC_BUDDHA: s.skin = "dj_rulai"; break;
        case TC_CLOUD: s.skin = "dj_xiangyun0"; break;
        case TC_SHIELD: s.skin = "dj_jingangfu"; break;
        case TC_DIAMOND: s.skin = "dj_zhunshi0"; break;
        // A code without a case keeps the null skin, so callers test skin before using it.
        default: break;
    }
    return s;
}

int ToolTable::drawContent(RandomSource& rng, int skeletonId, int distanceM, int lastContent) {
    if (skeletonId == SPN_COIN) return track::drawCoinContent(rng, distanceM);
    if (skeletonId == SPN_ITEM_BOX) return track::drawItemContent(rng, distanceM, lastContent);
    return -1;
}

_BoundingBox ToolTable::hitBox(BoxPoint position) {
    return createBoundingBoxWithOrigin(position, BoxPoint{-kCenterToSides, -kCenterToBottom},
                                       BoxPoint{2 * kCenterToSides, 2 * kCenterToBottom});
}

// Begins at the hit box's right edge: at (100, 100) that box spans x 55 to 145, this one x 145 to
// 165.
_BoundingBox ToolTable::attackBox(BoxPoint position) {
    return createBoundingBoxWithOrigin(position, BoxPoint{45, -10}, BoxPoint{20, 20});
}
