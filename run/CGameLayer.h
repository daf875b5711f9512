#pragma once
// The playing screen: the stage's parallax background (RunBackdrop), the track layer, the runner
// (and a replayed duel opponent inside the track), the buff effects, and the head-up display with
// the pause button and the buff icons (RunHud). Its tick drives the track and reads the results
// back; swipes act on the runner; the pause button and the back key open the pause screen over a
// snapshot of the run. The panels around a run (revive offer, task panel, result screen) are added
// by gameOver / gameJieSuan / gameLose.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Layer.h"
#include "run/RunBackdrop.h"
#include "run/RunHud.h"
#include "run/logic/BuffTimers.h"
#include "run/logic/RunSink.h"
#include "run/logic/SwipeRecognizer.h"
#include "track/TrackHost.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng
class CCSpineNode;
class CGamePlayer;
class CMyMapLayer;

class CGameLayer : public eng::Layer, public RunSink, public TrackHost {
public:
    enum Tag : int {
        // Children of the backdrop.
        TAG_BG_NEAR = RunBackdrop::TAG_BG_NEAR,
        TAG_BG_NEAR2 = RunBackdrop::TAG_BG_NEAR2,
        TAG_BG_FAR = RunBackdrop::TAG_BG_FAR,
        TAG_TRACK = 100,
        TAG_RUNNER = 101,
        // Children of the HUD.
        TAG_HUD_SCORE = RunHud::TAG_HUD_SCORE,
        TAG_HUD_DISTANCE = RunHud::TAG_HUD_DISTANCE,
        TAG_HUD_GOLD = RunHud::TAG_HUD_GOLD,
        TAG_RELIVE_PANEL = 300,
        TAG_TASK_PANEL = 301,
        TAG_END_PANEL = 302,
        TAG_BUDDHA_LIGHT = 304,
        TAG_PAUSE_MENU = RunHud::TAG_PAUSE_MENU,
        TAG_PAUSE_DIM = 500,
    };
    static constexpr float RUNNER_X = 250.0f;
    static constexpr float kTickInterval = 0.02f;

    static CGameLayer* create();
    // The run on stage (the profile's liveRun), or null.
    static CGameLayer* live();
    [[nodiscard]] bool init() override;
    ~CGameLayer() override;

    // --- the tick
    void myUpdate(float dt);
    void jingSeMove();
    void gameBuff();

    // --- input and pause
    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}
    void OpenGameMenu(eng::Ref* sender);
    void OnTimer(float dt);
    void restartGame(eng::Ref* sender);
    // (Re)schedules the tick; scheduling it again only updates its interval.
    void scheduleTick();

    // --- what follows a death (the panels around a run are built on these)
    // The end of the death delay: the revive offer, or in a duel out of revives the settlement.
    virtual void gameOver();
    virtual void gameRelive(eng::Ref* sender);
    virtual void gameJieSuan(eng::Ref* sender);
    virtual void gameLose(eng::Ref* sender);
    // Adds the revive offer over the run (tag 300); nothing until the panel is built.
    virtual void showReviveOffer();

    // Grants an achievement once: its sound, the notice scroll and a save.
    void gameHonorFinish(int id);
    // RunSink: what the rules report.
    void achievementGranted(int id) override;
    void saveProfile() override;

    // The track's recycling of a slot takes the barrier pictures of that slot away.
    void removeObstacleSprites(int slot);
    // TrackHost: what the track asks of its run.
    void segmentRemoved(int slot) override { removeObstacleSprites(slot); }
    void runnerFalls() override;

    // --- fields
    CMyMapLayer* mapLayer = nullptr;
    CGamePlayer* runner = nullptr;
    CGamePlayer* opponent = nullptr;
    // The head-up display (z 15) and the parallax background (z 0, below all else).
    RunHud* hud = nullptr;
    RunBackdrop* backdrop = nullptr;
    float runSpeed = 0;
    float speedCreep = 0;
    // Pixels the backdrop's near and far layers move left per tick.
    double layerStep = 0.2;
    double farLayerStep = 0.6;
    std::array<eng::Sprite*, 12> obstacleSprites0{};
    std::array<eng::Sprite*, 12> obstacleSprites1{};
    std::array<eng::Sprite*, 12> obstacleSprites2{};
    CCSpineNode* buddhaLight = nullptr;
    CCSpineNode* gourdEffect = nullptr;
    CCSpineNode* shieldEffect = nullptr;
    // The HUD slot bookkeeping of the buff icons (iconSlotUsed and the slot of each buff's icon).
    BuffIcons iconSlots;
    float trackOffsetX = 0;
    float trackOffsetY = -25;
    float runnerX = RUNNER_X;
    float runnerScreenY = 125;
    float opponentX = 250;
    float opponentScreenY = 95;
    int32_t score = 0;
    int32_t distance = 0;
    int32_t gold = 0;
    int32_t diamonds = 0;
    int32_t relivesThisRun = 0;
    int32_t itemsTaken = 0;
    uint8_t cleanDistanceDone = 0;
    SwipeRecognizer swipe;
    uint8_t runActive = 0;
    int32_t tickCount = 0;
    int32_t replayNode = 0;
    int32_t deathTicks = 0;
    int32_t stage = 0;

    // Ticks run so far (every call of myUpdate), for tests and tools.
    long ticksRun() const { return ticksRun_; }

protected:
    CGameLayer();
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void buildBuddhaLight();
    void runStartAchievements();

    // Parts of the tick.
    void camera();
    void replayStep();
    void barrierStep(int slot);
    void dropperStep(int slot);
    void stateChange();
    void deathSteps();
    void deathDelay();
    void jumpPhaseChange();

    // Buffs.
    void knockBack();
    void shieldTick(const BuffTick& t);
    void cloudTick(const BuffTick& t);
    void buddhaTick(const BuffTick& t);
    void doubleGoldTick(const BuffTick& t);
    void gourdTick(const BuffTick& t);
    void pulledCoins();
    void reanimateCoins(bool doubled);

    // The cloud sprint's sparks still playing, oldest first, and those that have played their
    // fade-out, which show nothing: taken off their segments, they wait to be played again by new
    // sparks (all retained).
    void dropFinishedSparks();
    CCSpineNode* newSpark();
    std::deque<CCSpineNode*> playingSparks_;
    std::vector<CCSpineNode*> spareSparks_;

    long ticksRun_ = 0;
    bool quitAsked_ = false;
};
