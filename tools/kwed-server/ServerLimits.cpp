#include "tools/kwed-server/ServerLimits.h"

#include <algorithm>
#include <limits>

#include "track/logic/TrackTables.h"
#include "track/logic/TrackTypes.h"

namespace server_limits {

namespace {

// Far above the widest segment at any frame rate: a segment is at most a few tiles, a tile 50 points,
// and a run advances about a metre for every 25 points it scrolls.
constexpr int64_t kMetresPerSegment = 200;
// The distance part of a score never exceeds this many points a metre (its steepest band).
constexpr int64_t kTierPointsPerMetre = 20;
// Gold a segment can pay: every coin slot the largest coin, doubled, and its food.
constexpr int64_t kFoodGold = 10;
constexpr int64_t kDoubleGold = 2;

constexpr int kFurthest = std::numeric_limits<int>::max();

}  // namespace

int32_t deadlineAfter(int32_t now, int32_t turnSeconds) {
    const int64_t at = static_cast<int64_t>(now) + std::max<int32_t>(turnSeconds, 0);
    return static_cast<int32_t>(std::min<int64_t>(at, std::numeric_limits<int32_t>::max()));
}

int sideToPlay(int32_t state) { return state == MS_SIDE1_REPLAY || state == MS_SIDE1_NEW ? 1 : 0; }

bool expired(const GameServerModel::Match& match, int32_t now) {
    return match.result == MR_OPEN && now > match.deadline;
}

void forfeit(GameServerModel::Match& match) {
    match.result = sideToPlay(match.state) == 0 ? MR_SIDE1_WON : MR_SIDE0_WON;
}

bool finished(const GameServerModel::Match& match) {
    return match.result != MR_OPEN && match.boxOpened[0] && match.boxOpened[1];
}

namespace {
bool hasSide(const GameServerModel::Match& m, int32_t player) { return m.side[0] == player || m.side[1] == player; }
}  // namespace

size_t listSize(const GameServerModel& model, int32_t player) {
    return static_cast<size_t>(std::count_if(model.matches.begin(), model.matches.end(),
                                             [player](const GameServerModel::Match& m) { return hasSide(m, player); }));
}

std::ptrdiff_t matchToDrop(const GameServerModel& model, int32_t player, bool ownChoice) {
    std::ptrdiff_t oldest = -1;
    for (size_t i = 0; i < model.matches.size(); ++i) {
        const GameServerModel::Match& m = model.matches[i];
        if (!hasSide(m, player)) continue;
        if (finished(m)) return static_cast<std::ptrdiff_t>(i);
        if (oldest < 0) oldest = static_cast<std::ptrdiff_t>(i);
    }
    return ownChoice ? oldest : -1;
}

bool roomForChallenge(const GameServerModel& model, int32_t player) {
    return listSize(model, player) < kMatchesPerPlayer || matchToDrop(model, player, false) >= 0;
}

int64_t scoreBound(const std::vector<stuOnlineMapInfo_tag>& mapInfos) {
    const auto segments = static_cast<int64_t>(mapInfos.size());
    const int64_t goldPerSegment =
        (COIN_SLOTS * track::coinValue(TT_COIN_3) * kDoubleGold + kFoodGold) * track::goldScoreFactor(kFurthest);
    const int64_t perSegment = kMetresPerSegment * kTierPointsPerMetre + track::killScore(kFurthest) + goldPerSegment;
    return segments * perSegment;
}

bool scoreInRange(int32_t score) { return score >= 0; }

bool runScoreInRange(int32_t score, const std::vector<stuOnlineMapInfo_tag>& mapInfos) {
    return scoreInRange(score) && score <= scoreBound(mapInfos);
}

}  // namespace server_limits
