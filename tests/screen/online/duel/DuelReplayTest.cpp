// A duel run recorded on screen, sent as the upload's bytes, read back by the client as the
// opponent's run and replayed: the same segments with the same objects stand at the same places on
// the same ticks, and the opponent beside the runner takes the recorded states on their ticks.
// Recorded runs a peer may have broken are refused or clamped and the run goes on.
#include "net/logic/OnlineRequest.h"
#include "run/logic/RunUpload.h"
#include "tests/screen/online/duel/DuelScreen.h"

namespace dueltest {
namespace {

constexpr int kFrames = 900;  // 450 ticks, some 40 segments
// Generation completes a segment (objects, platforms, a pit run's level) while it builds the ones
// after it; by the time a segment nears the runner it is complete.
constexpr float kNearRunner = 400;

const std::vector<TimedSwipe> kSwipes = {
    {120, eng::Vec2(380, 205)},  // attack
    {260, eng::Vec2(300, 120)},  // slip
    {420, eng::Vec2(380, 205)},  // attack
    {600, eng::Vec2(300, 120)},  // slip
};

TEST_F(DuelScreen, RecordedRunReplaysTickForTick) {
    // A fresh duel run.
    ASSERT_EQ(profile().userData.oppRunReady, 0);
    CGameLayer* recorder = startRun();
    ASSERT_NE(recorder, nullptr);
    const std::vector<TickView> recorded = play(kFrames, kSwipes);
    ASSERT_GT(recorded.size(), 400u);
    EXPECT_NE(recorded.back().runnerState, AS_DEAD);
    recorder->mapLayer->core().saveTail();
    const std::vector<stuOnlineMapInfo_tag> records = recorder->mapLayer->core().myMapRecord();
    const std::vector<stuOnlineStateNode_tag> nodes = profile().myStateNodes;
    ASSERT_GT(records.size(), 30u);
    ASSERT_EQ(records.size() % TRACK_SLOTS, 0u);
    ASSERT_GE(nodes.size(), kSwipes.size());
    for (const stuOnlineMapInfo_tag& r : records) EXPECT_EQ(r.spare, 0);

    // The upload's bytes, as the server reads them, and the reply that brings them back.
    RunUploadInput in;
    in.matchState = MS_SIDE0_NEW;
    in.oppId = 77;
    in.vsRole = profile().vsRole;
    in.vsWeaponId = profile().vsWeaponId;
    in.vsHeadGearId = profile().vsHeadGearId;
    in.vsStage = profile().vsStage;
    in.score = recorder->score;
    in.mapRecord = records;
    in.stateNodes = nodes;
    const std::vector<uint8_t> upload = RunUpload::build(in);
    ASSERT_EQ(upload.size(), 48 + 44 * records.size() + 12 * nodes.size());
    OnlineRequest sent;
    ASSERT_EQ(net::decodeRequest(upload, sent), net::RequestStatus::Ok);
    deliverRun(runReply(sent.runHead, sent.mapInfos, sent.stateNodes));
    ASSERT_TRUE(profile().userData.take(DoneFlag::DownloadRun));
    ASSERT_EQ(profile().userData.oppRunReady, 1);
    ASSERT_EQ(profile().userData.oppMapInfos.size(), records.size());

    // The replay, from the same seed, without a swipe.
    CGameLayer* replayer = startRun();
    ASSERT_NE(replayer, nullptr);
    ASSERT_NE(replayer, recorder);
    ASSERT_NE(replayer->opponent, nullptr);
    EXPECT_EQ(replayer->opponent->kind, profile().vsRole);
    const std::vector<TickView> replayed = play(kFrames);
    ASSERT_EQ(replayed.size(), recorded.size());
    EXPECT_TRUE(replayer->mapLayer->core().myMapRecord().empty());  // a replay records nothing

    size_t slotsCompared = 0;
    size_t segmentsLeft = 0;
    size_t nextNode = 0;
    for (size_t i = 0; i < replayed.size(); ++i) {
        const TickView& a = recorded[i];
        const TickView& b = replayed[i];
        SCOPED_TRACE("tick " + std::to_string(i));
        ASSERT_EQ(b.tickCount, a.tickCount);
        ASSERT_EQ(b.distance, a.distance);
        for (int s = 0; s < TRACK_SLOTS; ++s) {
            const SlotView& bs = b.slots[size_t(s)];
            const SlotView& as = a.slots[size_t(s)];
            if (!bs.replayed) continue;
            ASSERT_TRUE(bs.samePlace(as)) << "slot " << s << "\n replayed " << bs << "\n recorded " << as;
            if (bs.x < kNearRunner) {
                ASSERT_TRUE(bs.sameOnScreen(as)) << "slot " << s << "\n replayed " << bs << "\n recorded " << as;
                ++slotsCompared;
            }
            if (i + 1 < replayed.size() && replayed[i + 1].slots[size_t(s)].x > bs.x) ++segmentsLeft;
        }
        // Each recorded node is applied on its own tick, in order; the opponent takes its state.
        if (b.replayNode > (i ? replayed[i - 1].replayNode : 0) && nextNode < nodes.size()) {
            const stuOnlineStateNode_tag& n = nodes[nextNode];
            EXPECT_EQ(b.tickCount, n.tick) << "node " << nextNode;
            if (n.state == AS_ATTACK || n.state == AS_SLIP) {
                EXPECT_EQ(b.opponentState, n.state);
            }
            nextNode = size_t(b.replayNode);
        }
    }
    EXPECT_EQ(nextNode, nodes.size());
    // The replayed segments were compared on every tick from nearing the runner to leaving.
    EXPECT_GT(slotsCompared, 10 * segmentsLeft);
    EXPECT_GE(segmentsLeft, 10u);
    // Past the last recorded node the opponent's run is over.
    EXPECT_GT(replayed.back().distance, nodes.back().distance);
    EXPECT_EQ(replayed.back().opponentState, AS_DEAD);
}

// A replayed segment whose record holds an item box carries no coins, whatever the recorder had.
TEST_F(DuelScreen, ReplayedItemBoxSegmentsHaveNoCoins) {
    std::vector<stuOnlineMapInfo_tag> records(TRACK_SLOTS,
                                              stuOnlineMapInfo_tag{100, 0, -1, -1, 0, -1, -1, -1, 0, -1, -1});
    for (int k = 0; k < 20; ++k) records.push_back({100, 0, -1, 24, TC_GOURD, 40, 115, -1, 0, -1, -1});
    stuOnlineRunHead_tag head;
    deliverRun(runReply(head, records, {{AS_RUN, 100000, 1}}));
    ASSERT_TRUE(startRun());
    play(400);
    const TrackState& st = run()->mapLayer->state();
    int boxes = 0;
    for (int s = 0; s < TRACK_SLOTS; ++s) {
        const TrackSegment& seg = st.segment(s);
        if (!seg.replayed) continue;
        ++boxes;
        EXPECT_EQ(seg.itemContent, TC_GOURD);
        for (uint8_t c : seg.coins) EXPECT_EQ(c, 0);
        const CCMapNode* node = run()->mapLayer->segments[size_t(s)];
        ASSERT_NE(node, nullptr);
        EXPECT_NE(node->item, nullptr);
        for (const CGameTools* c : node->coins) EXPECT_EQ(c, nullptr);
    }
    EXPECT_GT(boxes, 0);
}

// Runs a peer may have broken: nothing outside the theme's set is built, nothing is indexed with an
// unchecked value, and the run keeps twelve segments and its opponent to the end.
TEST_F(DuelScreen, HostileRecordedRunsAreRefusedOrClamped) {
    auto base = [] {
        return std::vector<stuOnlineMapInfo_tag>(TRACK_SLOTS,
                                                 stuOnlineMapInfo_tag{100, 0, -1, -1, 0, -1, -1, -1, 0, -1, -1});
    };
    auto many = [&](stuOnlineMapInfo_tag r) {
        std::vector<stuOnlineMapInfo_tag> v = base();
        for (int k = 0; k < 30; ++k) v.push_back(r);
        return v;
    };
    struct Case {
        const char* name;
        stuOnlineRunHead_tag head;
        std::vector<stuOnlineMapInfo_tag> maps;
        std::vector<stuOnlineStateNode_tag> nodes;
    };
    const stuOnlineRunHead_tag plain{};
    const Case cases[] = {
        {"map id of the sound table", plain, many({2, 0, -1, -1, 0, -1, -1, -1, 0, -1, -1}), {{1, 10, 5}}},
        {"map id of no record", plain, many({999, 1, 37, -1, 0, -1, -1, -1, 0, -1, -1}), {{1, 10, 5}}},
        {"negative map id", plain, many({-1, 0, -5000, -1, 0, -1, -1, -1, 0, -1, -1}), {{1, 10, 5}}},
        {"platform record as a segment", plain, many({110, 1, -1, -1, 0, -1, -1, -1, 0, -1, -1}), {{1, 10, 5}}},
        {"enemy code without a kind", plain, many({100, 0, -1, -1, 0, -1, -1, 2, 0, 50, 115}), {{1, 10, 5}}},
        {"enemy code out of range", plain, many({100, 0, -1, -1, 0, -1, -1, 200, 0, 50, 115}), {{1, 10, 5}}},
        {"item content none", plain, many({100, 0, -1, 24, 2, 40, 115, -1, 0, -1, -1}), {{1, 10, 5}}},
        {"item content out of range", plain, many({100, 0, -1, 24, 99, 40, 115, -1, 0, -1, -1}), {{1, 10, 5}}},
        {"diamond box", plain, many({100, 0, -1, 24, 7, 40, 115, -1, 0, -1, -1}), {{1, 10, 5}}},
        {"no state nodes", plain, many({100, 0, -1, -1, 0, -1, -1, -1, 0, -1, -1}), {}},
        {"stage and role out of range",
         {0, 9, -3, 77777, 0, 9},
         many({121, 0, 100, -1, 0, -1, -1, -1, 0, -1, -1}),
         {{99, -5, 3}, {-7, 100, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliverRun(runReply(c.head, c.maps, c.nodes));
        ASSERT_EQ(profile().userData.oppRunReady, 1);
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        EXPECT_GE(layer->stage, 0);
        EXPECT_LT(layer->stage, 4);
        ASSERT_NE(layer->opponent, nullptr);
        EXPECT_GE(layer->opponent->kind, 0);
        EXPECT_LT(layer->opponent->kind, 4);
        play(240);
        const TrackState& st = layer->mapLayer->state();
        int replayedSegments = 0;
        for (int s = 0; s < TRACK_SLOTS; ++s) {
            const TrackSegment& seg = st.segment(s);
            EXPECT_NE(layer->mapLayer->segments[size_t(s)], nullptr) << s;
            EXPECT_GT(seg.width, 0) << s;
            if (!seg.replayed) continue;
            ++replayedSegments;
            EXPECT_NE(seg.mapResId, 2);
            EXPECT_NE(seg.mapResId, 999);
            EXPECT_NE(seg.mapResId, 110);
            EXPECT_TRUE(seg.overlayHeight == -1 || seg.overlayHeight == 0 || seg.overlayHeight == 100);
            EXPECT_NE(seg.enemy.code, 2);
            EXPECT_NE(seg.enemy.code, 200);
            EXPECT_FALSE(seg.itemExists &&
                         (seg.itemContent == TC_NONE || seg.itemContent == TC_DIAMOND || seg.itemContent > TC_COIN_3));
        }
        EXPECT_GT(replayedSegments, 0);
        EXPECT_GT(layer->distance, 0);
    }
}

// A reply whose counts claim more than its body holds keeps what the body holds and is no run.
TEST_F(DuelScreen, RunReplyWithHugeCountsIsNotReplayed) {
    std::vector<uint8_t> body = runReply(stuOnlineRunHead_tag{}, std::vector<stuOnlineMapInfo_tag>(14), {{1, 10, 5}});
    const size_t countAt = 32;                         // type, unused word, the 24-byte run head
    const uint8_t huge[4] = {0xff, 0xff, 0xff, 0x7f};  // little-endian 0x7fffffff
    for (size_t k = 0; k < 4; ++k) body[countAt + k] = huge[k];
    deliverRun(body);
    EXPECT_FALSE(profile().userData.take(DoneFlag::DownloadRun));
    EXPECT_LE(profile().userData.oppMapInfos.size(), 14u);
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    const std::vector<TickView> ticks = play(200);
    EXPECT_FALSE(ticks.empty());
    EXPECT_GT(layer->distance, 0);
}

}  // namespace
}  // namespace dueltest
