#pragma once
// The headless game for duel runs (see ScreenTest): a fresh profile in duel mode, a fixed seed,
// and runs started the way the game starts them. A run can be kept alive on the cloud so that a
// whole track goes by, and what the screen shows can be taken down tick by tick.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/HttpClient.h"
#include "net/logic/OnlineReply.h"
#include "online/DuelRunFromClient.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "tests/fixtures/ScreenTest.h"
#include "track/CCMapNode.h"
#include "track/CMyMapLayer.h"
#include "track/logic/TrackCore.h"
#include "track/logic/TrackRecorder.h"

namespace dueltest {

inline bool sameRecord(const stuOnlineMapInfo_tag& a, const stuOnlineMapInfo_tag& b) {
    return a.mapId == b.mapId && a.overlayOn == b.overlayOn && a.overlayHeight == b.overlayHeight &&
           a.itemKind == b.itemKind && a.itemValue == b.itemValue && a.itemX == b.itemX && a.itemY == b.itemY &&
           a.enemyCode == b.enemyCode && a.spare == b.spare && a.enemyX == b.enemyX && a.enemyY == b.enemyY;
}

// One slot of the track as the screen has it.
struct SlotView {
    float x = 0;
    stuOnlineMapInfo_tag record;
    bool replayed = false;
    long nodeResId = -1;  // the segment node's map record
    bool nodeHasEnemy = false;
    bool nodeHasItem = false;
    // The same place and map.
    bool samePlace(const SlotView& o) const {
        return x == o.x && record.mapId == o.record.mapId && nodeResId == o.nodeResId;
    }
    // And the same objects, platform and level.
    bool sameOnScreen(const SlotView& o) const {
        return samePlace(o) && sameRecord(record, o.record) && nodeHasEnemy == o.nodeHasEnemy &&
               nodeHasItem == o.nodeHasItem;
    }
};

inline std::ostream& operator<<(std::ostream& os, const SlotView& v) {
    const stuOnlineMapInfo_tag& r = v.record;
    return os << "x " << v.x << " map " << r.mapId << " overlay " << r.overlayOn << "/" << r.overlayHeight << " item "
              << r.itemKind << "/" << r.itemValue << "@" << r.itemX << "," << r.itemY << " enemy " << r.enemyCode << "@"
              << r.enemyX << "," << r.enemyY << " node " << v.nodeResId << " e" << v.nodeHasEnemy << " i"
              << v.nodeHasItem;
}

// One tick of a run.
struct TickView {
    int32_t tickCount = 0;
    int32_t distance = 0;
    int32_t runnerState = 0;
    int32_t opponentState = AS_NONE;
    int32_t replayNode = 0;
    std::array<SlotView, TRACK_SLOTS> slots;
};

// A swipe at a frame of a run.
struct TimedSwipe {
    int frame;
    eng::Vec2 to;
};

class DuelScreen : public fixtures::ScreenTest {
protected:
    static constexpr long kSeed = 4242;
    static inline const eng::Vec2 kSwipeFrom{300, 200};

    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        RandomSource::game().seed48(kSeed);
        profile().gameMode = MODE_ONLINE;
    }

    // Every run starts from the same seed.
    CGameLayer* startRun() {
        RandomSource::game().seed48(kSeed);
        // The turn, handed over as the duel screen hands it.
        profile().duelRun = duelRunFromClient(profile().userData);
        return ScreenTest::startRun();
    }

    // The cloud sprint carries the runner over everything; held a second into its run, well before
    // its end. It starts once the run has its speed (the set-up's flats are safe): a sprint keeps
    // the speed it starts from.
    static constexpr int16_t kCloudSteadyTicks = 60;
    static void keepAlive() {
        if (!run() || !run()->mapLayer || run()->runSpeed < 6.0f) return;
        TrackState& st = run()->mapLayer->state();
        st.buffOn[BUFF_CLOUD] = 1;
        st.buffTicks[BUFF_CLOUD] = kCloudSteadyTicks;
    }

    static TickView view(CGameLayer* layer) {
        TickView v;
        v.tickCount = layer->tickCount;
        v.distance = layer->distance;
        v.runnerState = layer->runner ? layer->runner->actionState : AS_NONE;
        v.opponentState = layer->opponent ? layer->opponent->actionState : AS_NONE;
        v.replayNode = layer->replayNode;
        const TrackState& st = layer->mapLayer->state();
        for (int s = 0; s < TRACK_SLOTS; ++s) {
            const TrackSegment& seg = st.segment(s);
            SlotView& out = v.slots[size_t(s)];
            out.x = seg.x;
            out.record = TrackRecorder::recordOf(seg);
            // A replayed segment keeps the code on its enemy object (only barriers mark the segment).
            if (seg.enemy.exists) out.record.enemyCode = seg.enemy.code;
            out.replayed = seg.replayed;
            if (const CCMapNode* node = layer->mapLayer->segments[size_t(s)]) {
                out.nodeResId = node->getResId();
                out.nodeHasEnemy = node->enemy != nullptr;
                out.nodeHasItem = node->item != nullptr;
            }
        }
        return v;
    }

    // Steps a run for frames frames (kept alive, with the swipes at their frames) and takes down
    // every tick.
    std::vector<TickView> play(int frames, const std::vector<TimedSwipe>& swipes = {}) {
        std::vector<TickView> ticks;
        CGameLayer* layer = run();
        if (!layer) return ticks;
        size_t next = 0;
        for (int f = 0; f < frames; ++f) {
            keepAlive();
            if (next < swipes.size() && swipes[next].frame == f) {
                harness().press(kSwipeFrom);
                harness().moveTo(swipes[next].to);
                harness().release(swipes[next].to);
                ++next;
            }
            const long before = layer->ticksRun();
            harness().step();
            if (layer->ticksRun() != before) ticks.push_back(view(layer));
        }
        return ticks;
    }

    // The reply that brings a recorded run, through the client's own reading of it.
    static void deliverRun(const std::vector<uint8_t>& body) {
        eng::HttpResponse response;
        response.succeeded = true;
        response.status = 200;
        response.body.assign(body.begin(), body.end());
        profile().userData.testHttp(REQ_DOWNLOAD_RUN, &response);
    }
    static std::vector<uint8_t> runReply(const stuOnlineRunHead_tag& head,
                                         const std::vector<stuOnlineMapInfo_tag>& maps,
                                         const std::vector<stuOnlineStateNode_tag>& nodes) {
        OnlineReply r;
        r.type = RPL_RUN;
        r.runHead = head;
        r.mapInfos = maps;
        r.stateNodes = nodes;
        return net::encodeReply(r);
    }
};

}  // namespace dueltest
