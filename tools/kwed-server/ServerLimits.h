#pragma once
// What kwed-server bounds and checks so that no stranger can block a player: every reply fits what
// the client accepts, a player's match list and friend list are bounded, a turn left unplayed past
// its deadline is decided as a forfeit, and a score no run can reach is refused. Plain functions
// over GameServerModel; GameServer applies them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/kwed-server/GameServerModel.h"

namespace server_limits {

// The largest reply body the client takes (its HTTP client's default cap).
constexpr size_t kClientReplyBytes = size_t(1) << 20;
// Matches kept in each player's list: a match-list reply of this many stays far below the cap.
constexpr size_t kMatchesPerPlayer = 200;
// Friends a player may keep, as many as the mail box keeps messages.
constexpr size_t kFriendsPerPlayer = 100;
// Turn length when none is given, and the longest one the server takes, in seconds.
constexpr int32_t kDefaultTurnSeconds = 24 * 3600;
constexpr int32_t kMaxTurnSeconds = 366 * 24 * 3600;

// Whether a reply body of this size reaches the client whole.
constexpr bool fitsClient(size_t replyBytes) { return replyBytes <= kClientReplyBytes; }

// The deadline of a turn that starts at `now`: never past the 32-bit server clock.
int32_t deadlineAfter(int32_t now, int32_t turnSeconds);

// The side whose turn it is in a match state (0 or 1).
int sideToPlay(int32_t state);
// Whether the match is still open and its turn's deadline has passed at `now`.
bool expired(const GameServerModel::Match& match, int32_t now);
// Decides an expired match: the side whose turn it was forfeits, the other side wins.
void forfeit(GameServerModel::Match& match);

// A match both sides are done with: decided, and both boxes opened.
bool finished(const GameServerModel::Match& match);
// The number of matches the player is a side of.
size_t listSize(const GameServerModel& model, int32_t player);
// Where a new match of `player` may make room in their full list: the oldest finished match of the
// list; when `ownChoice` (the player asked for the new match) and none is finished, the oldest match
// of the list. -1 when there is no room to make (a full list of matches still to be played or paid,
// and another player asking).
std::ptrdiff_t matchToDrop(const GameServerModel& model, int32_t player, bool ownChoice);

// Whether another player may start a new match with the player: their list has room or can make it.
bool roomForChallenge(const GameServerModel& model, int32_t player);

// The highest score the run a record describes can reach: every recorded segment passed at the
// furthest distance bands, with every coin taken at double gold, its food eaten and its enemy
// knocked out. Generous, so that no real run is refused.
int64_t scoreBound(const std::vector<stuOnlineMapInfo_tag>& mapInfos);
// Whether a score is one a player can have made: never negative, and for a whole uploaded run at
// most its record's bound.
bool scoreInRange(int32_t score);
bool runScoreInRange(int32_t score, const std::vector<stuOnlineMapInfo_tag>& mapInfos);

}  // namespace server_limits
