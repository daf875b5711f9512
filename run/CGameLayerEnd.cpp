// The end of a run: the revive offer after a death, the settlement and its panels, and the loss
// that opens the result screen or uploads a duel run.
#include <vector>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/Log.h"
#include "run/CGameLayer.h"
#include "run/GameState_Game_End.h"
#include "run/GameState_Game_Relive.h"
#include "run/GameState_Game_ShowTask.h"
#include "run/logic/RunResult.h"
#include "run/logic/RunUpload.h"
#include "run/logic/Settlement.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/EffectSound.h"
#include "toolkit/ReplyTable.h"
#include "track/CMyMapLayer.h"
#include "track/logic/TrackCore.h"

namespace {
constexpr int kPanelZ = 15;

// What the settlement's rules report, shown by the run layer: achievements as on the run, a
// newly drawn task with its sound.
class SettlementSink : public RunSink {
public:
    explicit SettlementSink(CGameLayer& run) : run_(run) {}
    void achievementGranted(int id) override { run_.achievementGranted(id); }
    void taskDrawn(int) override { playEffect(SND_ACHIEVEMENT); }
    void saveProfile() override { run_.saveProfile(); }

private:
    CGameLayer& run_;
};

void disablePauseButton(CGameLayer& run) {
    if (run.hud) run.hud->disablePauseButton();
}
}  // namespace

void CGameLayer::showReviveOffer() {
    if (getChildByTag(TAG_RELIVE_PANEL)) return;
    if (GameState_Game_Relive* offer = GameState_Game_Relive::create(this)) {
        addChild(offer, kPanelZ, TAG_RELIVE_PANEL);
        return;
    }
    eng::log("run: the revive offer could not be built; the run is settled");
    gameJieSuan(nullptr);
}

void CGameLayer::gameJieSuan(eng::Ref*) {
    CCTotalManager* total = CCTotalManager::shared();
    const bool online = total->gameMode == MODE_ONLINE;
    // 1. The scene stands still.
    if (mapLayer) mapLayer->state().speed = 0;
    layerStep = 0;
    farLayerStep = 0;
    // 2. A single run shows its tasks while the settlement judges them.
    if (!online) {
        removeChildByTag(TAG_RELIVE_PANEL);
        if (GameState_Game_ShowTask* tasks = GameState_Game_ShowTask::create(this))
            addChild(tasks, kPanelZ, TAG_TASK_PANEL);
        disablePauseButton(*this);
    }
    // 3-11. The records, counters, achievements, tasks, experience and level, and the save.
    SettlementInput in;
    RunResult& r = in.run;
    r.distance = distance;
    r.score = score;
    r.gold = gold;
    r.diamonds = diamonds;
    r.itemsTaken = itemsTaken;
    r.jumps = total->runJumps;
    r.doubleJumps = total->runDoubleJumps;
    r.relivesThisRun = relivesThisRun;
    r.cleanDistanceDone = cleanDistanceDone != 0;
    if (mapLayer) {
        const TrackState& st = mapLayer->state();
        r.kills = st.kills;
        const int32_t taken[5] = {st.doubleGoldTaken, st.gourdTaken, st.buddhaTaken, st.cloudTaken, st.shieldTaken};
        for (int b = 0; b < 5; ++b) r.buffItemsTaken[b] = taken[b];
    }
    total->runKills = r.kills;
    in.gameMode = total->gameMode;
    in.quickStart = total->quickStart != 0;
    in.fromRoleChoose = total->fromRoleChoose != 0;
    TaskRewards rewards{};
    for (int j = 0; j < kTaskSlots; ++j) rewards[size_t(j)] = total->taskRewards[j];
    SettlementSink sink(*this);
    Settlement::gameJieSuan(total->appSave, in, rewards, RandomSource::game(), sink);
    for (int j = 0; j < kTaskSlots; ++j) total->taskRewards[j] = rewards[size_t(j)];

    // 12. A duel: the rest of a fresh track is recorded, and the result screen follows at once.
    if (online) {
        if (!total->duelRun.replay && mapLayer) {
            mapLayer->core().saveTail();
            total->myMapRecord = mapLayer->core().myMapRecord();
        }
        removeChildByTag(TAG_RELIVE_PANEL);
        if (!getChildByTag(TAG_END_PANEL)) {
            if (GameState_Game_End* end = GameState_Game_End::create()) addChild(end, kPanelZ, TAG_END_PANEL);
        }
        disablePauseButton(*this);
    }
}

void CGameLayer::gameLose(eng::Ref*) {
    CCTotalManager* total = CCTotalManager::shared();
    if (total->gameMode != MODE_ONLINE) {
        removeChildByTag(TAG_TASK_PANEL);
        if (mapLayer) mapLayer->state().speed = 0;
        layerStep = 0;
        farLayerStep = 0;
        if (!getChildByTag(TAG_END_PANEL)) {
            if (GameState_Game_End* end = GameState_Game_End::create()) addChild(end, kPanelZ, TAG_END_PANEL);
        }
        disablePauseButton(*this);
        return;
    }
    // A duel uploads its run: the score alone after the opponent's track, the whole run after a
    // fresh one.
    RunUploadInput up;
    up.matchState = total->duelRun.matchState;
    up.playerId = total->appSave.playerId;
    up.oppId = total->duelRun.oppId;
    up.vsRole = total->vsRole;
    up.vsWeaponId = total->vsWeaponId;
    up.vsHeadGearId = total->vsHeadGearId;
    up.vsStage = total->vsStage;
    up.score = score;
    up.mapRecord = total->myMapRecord;
    up.stateNodes = total->myStateNodes;
    const std::vector<uint8_t> record = RunUpload::build(up);
    ReplyTable::post(record);
    CCLayer_Wait::ShowWait();
}
