#include "run/CGameLayer.h"

#include <cstdio>

#include "toolkit/CGameScene.h"
#include "core/CCImageManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "core/logic/RandomSource.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "run/CGamePlayer.h"
#include "run/logic/AchievementRules.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "track/CMyMapLayer.h"
#include "track/logic/TrackTypes.h"

namespace {
constexpr int kBuddhaSkeleton = 20;
constexpr int kGourdSkeleton = 22;
constexpr int kShieldSkeleton = 23;
constexpr int kHudZ = 15;
constexpr int kHudTimes = 5128;  // the gold row's "x", drawn clear of the coin
constexpr int kEffectZ = 300;
constexpr int kNoticeZ = 30;
constexpr float kStretch = 100.0f;

long draw(long n) { return RandomSource::game().below(n); }
// A picture of a range first..last, chosen uniformly.
int pick(int first, int last) { return first + static_cast<int>(draw(last - first + 1)); }
// -2..2
float jitter() { return static_cast<float>(draw(5) - 2); }

eng::Size winSize() { return eng::Director::shared().getWinSize(); }
}  // namespace

using PanelParts::picture;

CGameLayer* CGameLayer::create() { return eng::makeAutoreleased<CGameLayer>(); }

CGameLayer::CGameLayer() {
    CCImageManager::shared()->CleanMem();
    CCTotalManager* total = CCTotalManager::shared();
    total->myMapRecord.clear();
    total->myStateNodes.clear();
    total->runDistance = total->runScore = total->runItems = total->runGold = total->runRevives = 0;
    total->restartRequested = total->quitRequested = total->resumeRequested = 0;
}

CGameLayer::~CGameLayer() {
    for (CCSpineNode* spark : playingSparks_) spark->release();
    for (CCSpineNode* spark : spareSparks_) spark->release();
    runner = nullptr;
    CCTotalManager* total = CCTotalManager::shared();
    if (total->liveRun == this) total->liveRun = nullptr;
}

CGameLayer* CGameLayer::live() {
    // Only a run layer ever sets the profile's liveRun, to itself.
    return static_cast<CGameLayer*>(CCTotalManager::shared()->liveRun);
}

bool CGameLayer::init() {
    CCTotalManager* total = CCTotalManager::shared();
    const stuAppSave_tag& save = total->appSave;
    const bool replay = total->gameMode == MODE_ONLINE && total->userData.oppRunReady;
    if (replay) {
        stage = total->userData.oppRunHead.stage;
    } else {
        stage = save.currentStage;
        if (stage < 0 || stage >= kStageCount || !save.stageOwned[stage]) stage = 0;
    }
    // A recorded stage comes from a peer: outside 0..3 it is read as stage 0.
    if (stage < 0 || stage >= kStageCount) stage = 0;

    if (!eng::Layer::init()) return false;
    runActive = 1;
    buildHud();
    buildPauseButton();
    buildBackground();
    buildBuddhaLight();

    trackOffsetX = 0;
    trackOffsetY = -25;
    mapLayer = CMyMapLayer::create();
    if (!mapLayer) return false;
    mapLayer->host = this;
    mapLayer->setPosition(trackOffsetX, trackOffsetY);
    addChild(mapLayer, 10, TAG_TRACK);

    runnerX = RUNNER_X;
    runnerScreenY = 125;
    runner = CGamePlayer::create(RUNNER_X, runnerScreenY, save.currentRole, false);
    if (!runner) return false;
    addChild(runner, 12, TAG_RUNNER);
    runner->actionState = AS_IDLE;
    runner->run();

    if (total->gameMode == MODE_ONLINE) {
        total->vsRole = runner->kind;
        total->vsHeadGearId = runner->headGearId;
        total->vsWeaponId = runner->weaponId;
        total->vsStage = stage;
        if (replay) {
            opponentX = 250;
            opponentScreenY = 95;
            opponent = CGamePlayer::create(opponentX, opponentScreenY, total->userData.oppRunHead.role, true);
            if (opponent) {
                mapLayer->addChild(opponent, 11, TAG_RUNNER);
                opponent->actionState = AS_IDLE;
                opponent->run();
            }
        }
    }

    runStartAchievements();

    gourdEffect = CCSpineNode::create(kGourdSkeleton);
    if (gourdEffect) {
        gourdEffect->setPosition(runnerX, runnerScreenY + 20);
        gourdEffect->setVisible(false);
        addChild(gourdEffect, kEffectZ);
    }
    shieldEffect = CCSpineNode::create(kShieldSkeleton);
    if (shieldEffect) {
        shieldEffect->setPosition(runnerX, runnerScreenY);
        shieldEffect->setVisible(false);
        addChild(shieldEffect, kEffectZ);
    }

    scheduleTick();
    schedule(eng::updateSelector(&CGameLayer::OnTimer), 0);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    CCSoundManager::shared()->setBackSound(CCSoundManager::IsBackSound(), BGM_STAGE0 + stage);
    total->liveRun = this;
    return true;
}

void CGameLayer::scheduleTick() { schedule(eng::updateSelector(&CGameLayer::myUpdate), kTickInterval); }

// ---- set-up pieces ------------------------------------------------------------------------------

void CGameLayer::setNumber(int tag, int value, float y) {
    // A number still showing its value is kept; it only moves behind the children added since,
    // where a rebuilt one would be drawn.
    ShownNumber& shown = shownNumbers_[size_t(tag - TAG_HUD_SCORE)];
    const eng::Vec2 at(winSize().width - 100, y);
    eng::Node* old = getChildByTag(tag);
    if (old && old == shown.node && shown.value == value && shown.at == at) {
        reorderChild(old, kHudZ);
        return;
    }
    shown.node = nullptr;
    if (old) removeChild(old, true);
    CDrawNumber* n = CDrawNumber::create(PanelParts::number(value), IMG_DIGITS_COUNT, 10, '0', CDrawNumber::ALIGN_CENTER);
    if (!n) return;
    n->setPosition(at);
    addChild(n, kHudZ, tag);
    shown = {n, value, at};
}

void CGameLayer::buildHud() {
    const eng::Size w = winSize();
    struct Piece { int id; float x; };
    struct Row { float y; Piece pieces[3]; int tag; int value; };
    const Row rows[3] = {
        {w.height - 27, {{5126, w.width - 246}, {5127, w.width - 241}, {5121, w.width - 168}}, TAG_HUD_SCORE, score},
        {w.height - 63, {{5126, w.width - 246}, {5122, w.width - 47}, {0, 0}}, TAG_HUD_DISTANCE, distance},
        {w.height - 99, {{5126, w.width - 246}, {IMG_COIN, w.width - 188}, {kHudTimes, w.width - 168}}, TAG_HUD_GOLD, gold},
    };
    for (const Row& row : rows) {
        for (const Piece& p : row.pieces) {
            if (!p.id) continue;
            eng::Sprite* s = picture(p.id);
            if (!s) continue;
            s->setAnchorPoint(eng::Vec2(0, 0.5f));
            s->setPosition(p.x, row.y);
            addChild(s, kHudZ);
        }
        setNumber(row.tag, row.value, row.y);
    }
}

void CGameLayer::buildPauseButton() {
    eng::MenuItemSprite* item =
        ButtonFactory::labelButton(5124, 5123, this, eng::menuHandler(&CGameLayer::OpenGameMenu));
    if (!item) return;
    item->setPosition(55, winSize().height - 48);
    eng::Menu* menu = eng::Menu::create(item);
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, kHudZ, TAG_PAUSE_MENU);
}

void CGameLayer::addBackdrop(int imageId, int z, bool stretched, bool sharp) {
    eng::Sprite* s = picture(imageId);
    if (!s) return;
    s->setAnchorPoint(eng::Vec2(0, 0));
    if (stretched) {
        s->setScaleX(kStretch);
        s->setPosition(-50, 0);
    }
    if (sharp && s->getTexture()) s->getTexture()->setAliasTexParameters();
    addChild(s, z);
}

eng::Sprite* CGameLayer::makeNearLayer(int index) {
    const float w = winSize().width;
    eng::Sprite* s = nullptr;
    switch (stage) {
        case 1: {
            s = picture(7132);
            if (!s) return nullptr;
            const long r = RandomSource::game().next();
            if (eng::Sprite* d = picture(r % 2 ? 7135 : 7128)) {
                d->setAnchorPoint(eng::Vec2(0, 0));
                d->setPosition(100, 100);
                s->addChild(d, 1, 501);
            }
            if (eng::Sprite* d = picture(pick(7133, 7134))) {
                d->setAnchorPoint(eng::Vec2(0, 0));
                d->setPosition(400, 0);
                s->addChild(d, 1, 502);
            }
            break;
        }
        case 2: s = picture(7301); break;
        case 3: s = picture(pick(7200, 7202)); break;
        default: s = picture(IMG_STAGE0_HILLS); break;
    }
    if (!s) return nullptr;
    s->setAnchorPoint(eng::Vec2(0, 0));
    const float x = index == 0 ? 0.0f : 800.0f;
    if (stage == 3) {
        s->setPosition(x + 50, 100);
        s->setOpacity(180);
    } else {
        const float width = s->getContentSize().width;
        if (width > 0) s->setScaleX(801.0f / width);
        s->setPosition(x, stage == 1 ? -20.0f : 0.0f);
    }
    (void)w;
    return s;
}

eng::Sprite* CGameLayer::makeFarLayer(float x) {
    const float w = winSize().width;
    eng::Sprite* s = nullptr;
    switch (stage) {
        case 0: s = picture(pick(3050, 3052)); break;
        case 1: s = picture(pick(7129, 7131)); break;
        case 3: s = picture(pick(7219, 7220)); break;
        default: return nullptr;
    }
    if (!s) return nullptr;
    s->setAnchorPoint(eng::Vec2(0, 0));
    const float width = s->getContentSize().width;
    const bool first = x < 0;
    if (first) x = stage == 0 ? (w - width) / 2 : 0.0f;
    else x = w + (w - width) * 0.5f;
    s->setPosition(x, stage == 0 ? 50.0f : 0.0f);
    // Stage 1 decorates only the far layer the run starts with; stage 3 every one.
    if ((stage == 1 && first) || stage == 3) {
        if (eng::Sprite* d = picture(pick(7144, 7146))) {
            d->setAnchorPoint(eng::Vec2(0, 0));
            d->setPosition(0, (stage == 1 ? 95.0f : 120.0f) + jitter());
            if (stage == 1) d->setOpacity(180);
            s->addChild(d, 0, stage == 1 ? 1 : -1);
        }
    }
    return s;
}

void CGameLayer::buildBackground() {
    switch (stage) {
        case 1:
            addBackdrop(7127, 0, true, false);
            if (eng::Sprite* s = picture(7126)) {
                s->setAnchorPoint(eng::Vec2(0, 0));
                s->setPosition(0, 150);
                addChild(s, 1);
            }
            if (eng::Sprite* s = picture(7132)) {
                s->setAnchorPoint(eng::Vec2(0, 0));
                if (s->getContentSize().width > 0) s->setScaleX(801.0f / s->getContentSize().width);
                s->setPosition(0, -20);
                addChild(s, 3);
            }
            break;
        case 2:
            addBackdrop(7303, 0, true, true);
            addBackdrop(7302, 0, true, true);
            break;
        case 3: {
            addBackdrop(7204, 0, true, true);
            auto wide = [this](int id, float y) {
                eng::Sprite* s = picture(id);
                if (!s) return;
                s->setAnchorPoint(eng::Vec2(0, 0));
                if (s->getContentSize().width > 0) s->setScaleX(800.0f / s->getContentSize().width);
                s->setPosition(0, y);
                addChild(s, 0);
            };
            wide(7208, 250);
            addBackdrop(7206, 0, true, true);
            addBackdrop(7205, 0, true, true);
            wide(7209, 0);
            break;
        }
        default: addBackdrop(IMG_STAGE0_SKY, 0, true, false); break;
    }
    layerStep = 0.2;
    for (int i = 0; i < 2; ++i) {
        bgNearLayers[i] = makeNearLayer(i);
        if (bgNearLayers[i]) addChild(bgNearLayers[i], 1, i == 0 ? TAG_BG_NEAR : TAG_BG_NEAR2);
    }
    farLayerStep = 0.6;
    bgFarLayer = makeFarLayer(-1);
    if (bgFarLayer) addChild(bgFarLayer, 2, TAG_BG_FAR);
}

void CGameLayer::buildBuddhaLight() {
    buddhaLight = CCSpineNode::create(kBuddhaSkeleton);
    if (!buddhaLight) return;
    const eng::Size w = winSize();
    const eng::Size s = buddhaLight->getContentSize();
    buddhaLight->setPosition((w.width - s.width) / 2, (w.height - s.height) / 2);
    buddhaLight->setVisible(false);
    if (CCRunSpine* glow = CCRunSpine::create("foguang", buddhaLight))
        buddhaLight->runAction(eng::RepeatForever::create(glow));
    addChild(buddhaLight, 3, TAG_BUDDHA_LIGHT);
}

void CGameLayer::runStartAchievements() { AchievementRules::runStart(CCTotalManager::shared()->appSave, *this); }

// ---- achievements -------------------------------------------------------------------------------

void CGameLayer::gameHonorFinish(int id) { AchievementRules::grant(CCTotalManager::shared()->appSave, id, *this); }

void CGameLayer::achievementGranted(int id) {
    playEffect(AchievementRules::SND_ACHIEVEMENT);
    if (Add_Scrool_Effect* notice = Add_Scrool_Effect::create(id)) addChild(notice, kNoticeZ);
}

void CGameLayer::saveProfile() {
    if (!CCTotalManager::shared()->SaveDataData(SAVE_PROFILE)) eng::log("run: the profile could not be saved");
}

// ---- barrier pictures ---------------------------------------------------------------------------

void CGameLayer::runnerFalls() {
    if (runner && runner->dust) {
        runner->dust->setVisible(true);
        runner->dust->stopAllActions();
    }
}

void CGameLayer::removeObstacleSprites(int slot) {
    if (slot < 0 || slot >= TRACK_SLOTS) return;
    for (auto* arr : {&obstacleSprites0, &obstacleSprites1, &obstacleSprites2}) {
        eng::Sprite*& s = (*arr)[size_t(slot)];
        if (s) s->removeFromParentAndCleanup(true);
        s = nullptr;
    }
}
