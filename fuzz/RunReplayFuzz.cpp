// A downloaded run replayed on the track: the reply body of a recorded run, read as the client
// reads it, drives the track's replay of its segments (on the built content) and the opponent's
// replay of its state nodes. Every replayed segment keeps its enemy, item and coins inside what
// the track can draw, the replay cursors never pass their lists, and the opponent stays on the
// track.
#include <cmath>

#include "BuiltPack.h"
#include "FuzzCheck.h"
#include "core/logic/RandomSource.h"
#include "net/logic/OnlineReply.h"
#include "run/logic/OpponentReplay.h"
#include "track/logic/MapLibrary.h"
#include "track/logic/TrackCore.h"
#include "track/logic/TrackTables.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr int kMaxTicks = 1500;

void checkSegment(const TrackSegment& seg, TrackGenerator& gen) {
    FUZZ_CHECK(seg.blank || gen.isTrackRecord(seg.mapResId) || seg.mapResId == gen.base());
    FUZZ_CHECK(seg.overlayHeight == -1.0f || seg.overlayHeight == 0.0f || seg.overlayHeight == 100.0f);
    if (seg.enemy.exists) {
        FUZZ_CHECK(seg.enemy.kind > EK_NONE && seg.enemy.kind <= EK_BARRIER);
        FUZZ_CHECK(std::isfinite(seg.enemy.createX) && std::isfinite(seg.enemy.createY));
    }
    if (seg.itemExists) FUZZ_CHECK(seg.itemType != TT_NONE);
    for (size_t i = 0; i < seg.coins.size(); ++i) {
        if (!seg.coins[i]) continue;
        FUZZ_CHECK(i < size_t(TrackGenerator::kMaxColumns) || !seg.replayed);
        FUZZ_CHECK(seg.coinKind[i] != TT_NONE && std::isfinite(seg.coinY[i]));
    }
}

}  // namespace

// The content is read before the first input: without it the target stops at once.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)BuiltPack::shared();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OnlineReply reply;
    if (net::decodeReply(data, size, reply) != net::ReplyStatus::Ok || reply.type != RPL_RUN) return 0;
    const size_t records = reply.mapInfos.size();

    MapLibrary maps([](long id, std::vector<uint8_t>& out) { return BuiltPack::shared().load(id, out); });
    RandomSource rng{static_cast<long>(size)};
    const int theme = track::themeForStage(reply.runHead.stage);
    TrackCore core(maps, rng, theme, int(size % 4));
    core.setOpponentRecords(reply.mapInfos);
    (void)core.init();
    core.takeEvents();

    TrackInput in;
    in.replaying = true;
    in.runnerState = AS_RUN;
    ReplayState opponent;
    for (int tick = 0; tick < kMaxTicks; ++tick) {
        core.state().speed = 9;
        core.state().buffOn[BUFF_CLOUD] = 1;  // the runner survives everything
        in.opponentX = opponent.opponentX;
        core.update(kDt, in);
        for (const TrackEvent& e : core.takeEvents()) {
            FUZZ_CHECK(e.slot >= -1 && e.slot < TRACK_SLOTS);
            if (e.type == TrackEventType::SegmentPlaced) checkSegment(core.state().segment(e.slot), core.generator());
            if (e.type == TrackEventType::CoinPlaced || e.type == TrackEventType::CoinTaken)
                FUZZ_CHECK(e.index >= 0 && e.index < COIN_SLOTS);
        }
        const int32_t index = core.state().onlineIndex;
        FUZZ_CHECK(index >= TRACK_SLOTS && (size_t(index) <= records || index == TRACK_SLOTS));

        OpponentReplay::countTick(opponent);
        OpponentReplay::step(opponent, reply.stateNodes, core.state().distanceM);
        FUZZ_CHECK(opponent.replayNode >= 0 && size_t(opponent.replayNode) <= reply.stateNodes.size());
        FUZZ_CHECK(std::isfinite(opponent.opponentX));
        if (size_t(index) >= records && tick > 300) break;
    }
    return 0;
}
