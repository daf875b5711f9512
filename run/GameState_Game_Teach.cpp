/*
 * Scrolls a ring of track segments past a runner who stays at one x, and teaches the moves by
 * stopping the scroll until the right swipe comes. On each tick myUpdate moves the segments and
 * asks script for a cue, which perform turns into hints and often a freeze. A freeze unschedules
 * the tick, so only a touch can go on from there: onSwipe passes the gesture to script, carries
 * out the move it returns and resumes. The count in recycled is the tutorial's clock, as it
 * decides when the barrier and the enemy appear. Both ways out, a cue and the skip button, go
 * through startRun, which sets leaving_ to block further ticks and input.
 */
#include "run/GameState_Game_Teach.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CCImageManager.h"
#include "core/CCResManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "core/logic/RandomSource.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "run/CGamePlayer.h"
#include "run/logic/RunnerOutfit.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCBonesNode.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/UiStyle.h"
#include "track/CCMapNode.h"
#include "track/logic/MapLibrary.h"
#include "track/logic/TrackTypes.h"

namespace {
constexpr float kGroundStep = 9.0f;
constexpr float kGroundScaleX = 1.1f;
constexpr float kBackgroundScaleX = 1.05f;
constexpr int kSegmentZ = 10;
constexpr long kPlainMap = 100;
constexpr long kPitEntryMap = 112;
constexpr long kPitMap = 121;
constexpr long kPitExitMap = 113;
constexpr float kFallbackWidth = 100.0f;  // a segment whose record is missing still takes its place
constexpr int kDecorationCount = 7;
constexpr int kObstacleRecycle = 6;
constexpr int kEnemyRecycle = 18;
constexpr float kEnemyLead = 20.0f;
constexpr float kObstacleY = 160.0f;
// How far the runner's figure reaches to each side of its x, for the barrier to be clear of it.
constexpr float kRunnerHalfWidth = 40.0f;
constexpr int kEnemySkeleton = 5;
constexpr int kGestureSkeleton = 215;
constexpr float kCloseFade = 0.4f;
constexpr float kEnemyFlight = 1.0f;
constexpr int kHintZ = 30;
constexpr int kVeilZ = 28;
constexpr int kGestureZ = 31;
constexpr int kTopZ = 31;
constexpr int kRunnerZ = 30;
constexpr eng::Size kTextBoxSize(410, 98);
// the words keep as far from the frame on the right as on the left
constexpr eng::Size kTextSize(350, 80);

eng::Size winSize() { return eng::Director::shared().getWinSize(); }

void loopAnimation(CCSpineNode* node, const char* name) {
    if (!node) return;
    if (CCRunSpine* a = CCRunSpine::create(name, node)) node->runAction(eng::RepeatForever::create(a));
}

// Stops a skeleton and plays an animation from its rest pose, once or looped.
void replay(CCSpineNode* node, const char* name, bool forever) {
    // The old actions are stopped and the pose reset before the new animation starts; the other
    // way round, stopAllActions would end the new one too.
    if (!node) return;
    node->stopAllActions();
    node->MyStop();
    node->defaultState(true);
    if (forever) {
        loopAnimation(node, name);
    } else if (CCRunSpine* a = CCRunSpine::create(name, node)) {
        node->runAction(a);
    }
}

// Kinds 0 to 2 have their own animation and the rest fall to the double jump, but dialog asks only
// for kinds 0 to 3.
const char* gestureAnimation(int kind) {
    switch (kind) {
        case 0: return "jump";
        case 1: return "slip";
        case 2: return "attack";
        default: return "double jump";
    }
}
}  // namespace

GameState_Game_Teach* GameState_Game_Teach::create() { return eng::makeAutoreleased<GameState_Game_Teach>(); }

GameState_Game_Teach::GameState_Game_Teach() = default;
GameState_Game_Teach::~GameState_Game_Teach() = default;

bool GameState_Game_Teach::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size w = winSize();
    CCTotalManager* total = CCTotalManager::shared();
    role_ = RunnerOutfit::validRole(total->appSave.currentRole);
    maps_ = std::make_unique<MapLibrary>(
        [](long id, std::vector<uint8_t>& out) {
            // Negative ids are refused before the cast, which would turn them into huge unsigned
            // ones.
            return id >= 0 && CCResManager::shared()->LoadFileData(static_cast<unsigned long>(id), out);
        },
        [](const std::string& line) { eng::log("tutorial: %s", line.c_str()); });

    // Ground strip and background. Each copy of the strip shows only its first step's width
    // before the next copy covers it, so a copy is cut to that part of the picture.
    const eng::Sprite* whole = PanelParts::picture(IMG_STAGE0_SKY);
    const eng::Size full = whole ? whole->getContentSize() : eng::Size();
    // 9 / 1.1 is 8.2, rounded up to 9 pixels, which scaled cover 9.9. That is more than the step
    // of 9, so no gap opens between copies.
    const float shown = std::min(full.width, std::ceil(kGroundStep / kGroundScaleX));
    // A window 800 wide takes 89 copies, the last starting at 792. Without the picture the loop
    // does not run.
    for (int i = 0; whole && i < w.width / kGroundStep; ++i) {
        eng::Sprite* s = shown < full.width ? CCImageManager::shared()->GetCCSpriteByIdRect(
                                                  IMG_STAGE0_SKY, eng::Rect(0, 0, shown, full.height))
                                            : PanelParts::picture(IMG_STAGE0_SKY);
        if (!s) break;
        s->setAnchorPoint(eng::Vec2(0, 0));
        s->setScaleX(kGroundScaleX);
        s->setPosition(kGroundStep * i, 0);
        addChild(s, 0);
    }
    // The second copy starts at the unscaled width while each is drawn 5% wider, so the two
    // overlap a little at the seam.
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* s = PanelParts::picture(IMG_STAGE0_HILLS);
        if (!s) break;
        s->setAnchorPoint(eng::Vec2(0, 0));
        s->setScaleX(kBackgroundScaleX);
        s->setPosition(i * s->getContentSize().width, 0);
        addChild(s, 1);
    }

    // The ring of segments, with the pit in places 4 to 6.
    float x = 0;
    for (int i = 0; i < kSegments; ++i) {
        const long resId = i == 4 ? kPitEntryMap : i == 5 ? kPitMap : i == 6 ? kPitExitMap : kPlainMap;
        CCMapNode* seg = makeSegment(i, resId, x);
        if (!seg) return false;
        // A decoration starts 50 to the left of its segment, so one in place 6 would reach back
        // over the pit map in place 5.
        if (i != 5 && i != 6) decorate(seg);
        x += widthOf(seg);
    }
    lastSegment = kSegments - 1;
    // This is the distance a segment jumps when it is recycled. The sum loses its fraction and has
    // to fit 16 bits, so at most 32767.
    ringWidth = static_cast<int16_t>(x);

    runner = CGamePlayer::create(runnerX, runnerGroundY, role_, false);
    // The tutorial cannot start without its runner or a segment. The barrier, the enemy and the
    // button may be missing, and later code tests for them.
    if (!runner) return false;
    addChild(runner, kRunnerZ, kRunnerTag);
    runner->actionState = AS_IDLE;
    runner->run();

    const int obstacleIds[3] = {IMG_BARRIER155_BACK, IMG_BARRIER155_FRONT, IMG_BARRIER155_BEAM};
    // The runner is drawn at 30, so the back picture lies behind the figure and the other two in
    // front, and the slide passes between them.
    const int obstacleZ[3] = {29, 31, 31};
    for (int k = 0; k < 3; ++k) {
        obstacles[size_t(k)] = PanelParts::picture(obstacleIds[k]);
        if (!obstacles[size_t(k)]) continue;
        // The barrier stands from its segment's start on, so the slide lesson stops the runner
        // in front of its posts.
        obstacles[size_t(k)]->setAnchorPoint(eng::Vec2(0, 0.5f));
        // Parked three window widths away until a recycled segment takes the barrier along; the
        // enemy below waits in the same way at two.
        obstacles[size_t(k)]->setPosition(3 * w.width, kObstacleY);
        addChild(obstacles[size_t(k)], obstacleZ[k]);
    }

    practiceEnemy = CCSpineNode::create(kEnemySkeleton);
    if (practiceEnemy) {
        loopAnimation(practiceEnemy, "standby");
        practiceEnemy->setScaleX(-1);
        practiceEnemy->setPosition(2 * w.width, runnerGroundY);
        addChild(practiceEnemy, kRunnerZ);
    }

    if (eng::MenuItemSprite* close = ButtonFactory::labelButton(
            IMG_FACE_LEFT, IMG_LABEL_SKIPTUTORIAL, this, eng::menuHandler(&GameState_Game_Teach::menuCloseCallback))) {
        close->setPosition(std::floor(w.width - 140), std::floor(w.height / 2 + 90));
        if (eng::Menu* menu = eng::Menu::create(close)) {
            menu->setPosition(0, 0);
            addChild(menu, kTopZ);
        }
    }

    CCSoundManager::shared()->setBackSound(CCSoundManager::IsBackSound(), BGM_STAGE0);
    resume();
    setTouchEnabled(true);
    return true;
}

// ---- segments -----------------------------------------------------------------------------------

CCMapNode* GameState_Game_Teach::makeSegment(int index, long resId, float x) {
    // The index is also the child tag by which myUpdate finds the segment again, so the two must
    // stay equal. Both flags are cleared here, so recycle may set them only after this call.
    CCMapNode* seg = CCMapNode::create(resId, maps_->record(resId), maps_->tileDefs());
    if (!seg) return nullptr;
    seg->setPosition(x, trackY);
    addChild(seg, kSegmentZ, index);
    segments[size_t(index)] = seg;
    hasEnemy[size_t(index)] = 0;
    overlayOn[size_t(index)] = 0;
    return seg;
}

void GameState_Game_Teach::decorate(CCMapNode* segment) {
    RandomSource& rng = RandomSource::game();
    if (rng.below(100) >= 50) return;
    // The pictures are picked by adding to the first id, so the seven decoration ids have to
    // follow one another without a gap.
    const int id = IMG_STAGE0_TREE + static_cast<int>(rng.below(kDecorationCount));
    eng::Sprite* s = PanelParts::picture(id);
    if (!s) return;
    s->setAnchorPoint(eng::Vec2(0, 0));
    s->setPosition(-50, id == IMG_STAGE0_GRASS ? 115.0f : 120.0f);
    segment->addChild(s, 1);
}

// The record gives the width in tiles: 20 tiles of size 40 make 800. A missing record or a zero
// width gives the fallback, as otherwise the next segment would lie on top of this one.
float GameState_Game_Teach::widthOf(const CCMapNode* segment) const {
    const MapRecord* r = segment ? segment->getRecord() : nullptr;
    const float w = r ? float(r->head().width) * maps_->tileSize() : 0.0f;
    return w > 0 ? w : kFallbackWidth;
}

void GameState_Game_Teach::recycle(int index, float oldX) {
    recycled += 1;
    if (CCMapNode* old = segments[size_t(index)]) old->removeFromParentAndCleanup(true);
    segments[size_t(index)] = nullptr;
    // Adding the ring's width to the old x keeps any overshoot, so the spacing holds: on a ring of
    // 8000 a segment at -803 comes back at 7197. New segments are always the plain map, so the pit
    // comes by only once.
    CCMapNode* seg = makeSegment(index, kPlainMap, ringWidth + oldX);
    if (!seg) return;
    decorate(seg);
    // Despite its name, hasEnemy marks the place that carries the barrier, while overlayOn marks
    // the one that carries practiceEnemy. The counts are of recycled segments, this one included.
    // onSwipe clears the enemy's flag by a fixed place number, so a change to kEnemyRecycle or
    // kSegments has to be matched there.
    if (recycled == kObstacleRecycle) hasEnemy[size_t(index)] = 1;
    if (recycled == kEnemyRecycle) overlayOn[size_t(index)] = 1;
}

// ---- the tick -----------------------------------------------------------------------------------

void GameState_Game_Teach::myUpdate(float dt) {
    if (leaving_) return;
    ++ticksRun_;
    for (int i = 0; i <= lastSegment && i < kSegments; ++i) {
        eng::Node* child = getChildByTag(i);
        float x = child ? child->getPositionX() : kRecycleX;  // a lost segment is made again
        if (x <= kRecycleX) {
            recycle(i, x);
            // Follows the jump that recycle gave the new segment, so that the step below starts
            // from its new place.
            x += ringWidth;
        }
        x -= dt * kScrollSpeed;
        if (CCMapNode* seg = segments[size_t(i)]) seg->setPosition(x, trackY);
        if (hasEnemy[size_t(i)]) {
            for (eng::Sprite* s : obstacles)
                if (s) s->setPositionX(x);
        }
        if (overlayOn[size_t(i)] && practiceEnemy) practiceEnemy->setPositionX(x + kEnemyLead);

        const TeachCue cue = script.row(i, recycled, x);
        // A cue that freezes does not break off the loop: the remaining places still make this
        // tick's step, which keeps the ring evenly spaced. Only leaving ends it early.
        perform(cue);
        if (leaving_) return;

        // This runs once for each place, not once for each tick, so a jump advances by as many
        // steps as the ring has segments. Moving it out of the loop would make jumps that many
        // times slower.
        physicsStep();
        // The offset is subtracted, so a jumpOffset of -50 puts the figure 50 above the ground.
        if (runner && runner->getSkeleton())
            runner->getSkeleton()->setPositionY(runnerGroundY - static_cast<float>(jumpOffset));
    }
    // Comes after the loop so that the test against the barrier uses the positions of this tick.
    holdSlide(dt);
}

// ---- the slide under the practice barrier -------------------------------------------------------

bool GameState_Game_Teach::barrierOverRunner() const {
    for (const eng::Sprite* s : obstacles) {
        if (!s) continue;
        const eng::Rect box = s->boundingBox();
        // Only the horizontal extent counts, and touching edges are clear: with the runner at 200,
        // a part starting at 239 is over it and one starting at 240 is not.
        if (box.origin.x < runnerX + kRunnerHalfWidth && box.origin.x + box.size.width > runnerX - kRunnerHalfWidth)
            return true;
    }
    return false;
}

void GameState_Game_Teach::setSlideHeld(bool held) {
    // Nodes are paused or resumed only when the state changes, not on each tick. Without a
    // skeleton the flag stays as it was.
    if (slideHeld_ == held || !runner || !runner->getSkeleton()) return;
    slideHeld_ = held;
    CCSpineNode* skeleton = runner->getSkeleton();
    // The slide's action runs on the skeleton, its pose on the bones.
    std::vector<eng::Node*> nodes{skeleton};
    nodes.insert(nodes.end(), skeleton->getAllBones().begin(), skeleton->getAllBones().end());
    for (eng::Node* node : nodes) {
        if (held) {
            node->pauseSchedulerAndActions();
        } else {
            node->resumeSchedulerAndActions();
        }
    }
}

// The slide is as long as its animation, shorter than the barrier takes to pass at this speed: the
// runner would stand up under the spikes. Half way through, in its low pose, the slide waits for
// the barrier to be clear of the runner.
void GameState_Game_Teach::holdSlide(float dt) {
    // Once the runner is no longer sliding the hold is lifted, or the next animation would start
    // on paused bones.
    if (!runner || runner->actionState != AS_SLIP) {
        setSlideHeld(false);
        return;
    }
    // Time stands still during the hold, so it measures how much of the animation has played. For
    // a slide of 0.8 seconds the hold can begin at 0.4, and the other 0.4 plays after the barrier
    // has passed.
    if (!slideHeld_) slideTime_ += dt;
    const CCSpineNode* skeleton = runner->getSkeleton();
    const float half = skeleton ? skeleton->GetActDuration("slip") / 2 : 0;
    setSlideHeld(slideTime_ >= half && barrierOverRunner());
}

void GameState_Game_Teach::perform(const TeachCue& cue) {
    // Leaving comes before all else in a cue, and without a text id the rest of the cue is
    // ignored.
    if (cue.startRun) {
        startRun(false);
        return;
    }
    if (!cue.textId) return;
    // The old hints go before dialog runs, since it overwrites the pointers and they could no
    // longer be removed through them.
    if (cue.removeGesture) removeGesture();
    if (cue.removeTextBox) removeTextBox();
    if (cue.stopDust && runner && runner->dust) runner->dust->stopAllActions();
    dialog(cue.textId, cue.kind);
    if (cue.freeze) freeze();
}

void GameState_Game_Teach::physicsStep() {
    if (!runner) return;
    // The step works on a copy, so all four values have to be written back before its sound, dust
    // and animation are acted on.
    TeachJumpState s{runner->actionState, runner->jumpPhase, jumpOffset, jumpSpeed};
    const TeachJumpStep out = TeachJump::step(s, role_);
    runner->actionState = s.actionState;
    runner->jumpPhase = s.jumpPhase;
    jumpOffset = s.jumpOffset;
    jumpSpeed = s.jumpSpeed;
    if (out.sound) playEffect(out.sound);
    if (out.showDust && runner->dust) {
        runner->dust->setVisible(true);
        runner->dust->stopAllActions();
    }
    if (out.animation) replay(runner->getSkeleton(), out.animation, out.loop);
    if (out.landed) script.landed();
}

// Stops the tick alone. Touches still arrive, and a swipe that script accepts is what starts it
// again.
void GameState_Game_Teach::freeze() {
    unschedule(eng::updateSelector(&GameState_Game_Teach::myUpdate));
    frozen_ = true;
}

void GameState_Game_Teach::resume() {
    schedule(eng::updateSelector(&GameState_Game_Teach::myUpdate), kTickInterval);
    frozen_ = false;
}

// ---- hints --------------------------------------------------------------------------------------

void GameState_Game_Teach::dialog(int textId, int kind) {
    const eng::Size w = winSize();
    // Kinds 0 to 2 get a veil, a gesture and words, kind 3 a gesture and words, and others words
    // alone. The veil stays until a swipe removes it; perform takes away only the gesture and the
    // text box.
    if (kind >= 0 && kind <= 2) {
        veil = PanelParts::veil();
        if (veil) addChild(veil, kVeilZ);
    }
    if (kind >= 0 && kind <= 3) {
        gesture = CCSpineNode::create(kGestureSkeleton);
        if (gesture) {
            // The slide's gesture is turned upside down and set 100 higher than the others.
            if (kind == 1) {
                gesture->setRotation(180);
                gesture->setPosition(w.width / 2 + 50, w.height / 2);
            } else {
                gesture->setPosition(w.width / 2 + 50, w.height / 2 - 100);
            }
            loopAnimation(gesture, gestureAnimation(kind));
            addChild(gesture, kGestureZ);
        }
    }
    textBox = PanelParts::frame(kTextBoxSize);
    if (!textBox) return;
    textBox->setPosition(w.width / 2 + 130, w.height - 70);
    addChild(textBox, kHintZ);
    if (eng::Label* words = eng::Label::create(PanelParts::text(unsigned(textId)), UiStyle::kFont, UiStyle::kFontSize,
                                               kTextSize, eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)) {
        words->setColor(UiStyle::kInk);
        words->setPosition(kTextBoxSize.width / 2, 49);
        textBox->addChild(words);
    }
}

void GameState_Game_Teach::removeVeil() {
    if (veil) veil->removeFromParentAndCleanup(true);
    // Cleared so that a second call does nothing and does not touch a removed node.
    veil = nullptr;
}

void GameState_Game_Teach::removeGesture() {
    if (gesture) gesture->removeFromParentAndCleanup(true);
    gesture = nullptr;
}

void GameState_Game_Teach::removeTextBox() {
    if (textBox) textBox->removeFromParentAndCleanup(true);
    textBox = nullptr;
}

// ---- input --------------------------------------------------------------------------------------

void GameState_Game_Teach::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty() || !touches.front()) return;
    // Only the first touch of a list is used. The armed flag pairs one beginning with one end, so
    // a single touch yields at most one swipe.
    touchStart = touches.front()->getLocation();
    touchArmed_ = true;
}

void GameState_Game_Teach::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty() || !touches.front()) return;
    touchEnd = touches.front()->getLocation();
    if (!touchArmed_) return;  // an end whose beginning this layer never saw
    touchArmed_ = false;
    onSwipe(touchStart, touchEnd);
}

void GameState_Game_Teach::onSwipe(eng::Vec2 from, eng::Vec2 to) {
    if (leaving_) return;
    const SwipeGesture g = SwipeRecognizer::classify(SwipePoint{from.x, from.y}, SwipePoint{to.x, to.y});
    // script decides whether the gesture fits the current lesson; the flags it returns are all
    // that happens below.
    const TeachMove m = script.swipe(g);
    if (m.removeVeil) removeVeil();
    if (m.removeGesture) removeGesture();
    if (m.attack && runner) {
        runner->attack(role_, runner->weaponId);
        // The enemy rides on the segment in place 5 until it is hit.
        overlayOn[5] = 0;
        if (practiceEnemy) {
            replay(practiceEnemy, "fly", false);
            // With its place's flag cleared the tick no longer sets the enemy's x, which would
            // otherwise pull it back from this flight.
            practiceEnemy->runAction(eng::MoveBy::create(kEnemyFlight, eng::Vec2(800, 800)));
        }
    }
    if (m.slip && runner) {
        runner->slip();
        // holdSlide counts from here; time left over from an earlier slide would make it hold too
        // soon.
        slideTime_ = 0;
    }
    if (m.jumpStart) startJump();
    if (m.resume) resume();
}

void GameState_Game_Teach::startJump() {
    if (!runner) return;
    replay(runner->getSkeleton(), "jump_step1", false);
    // Only the state is set here. physicsStep picks it up on the next tick and handles height,
    // later animations and landing.
    runner->actionState = AS_JUMP;
    runner->jumpPhase = JP_TAKEOFF;
}

// ---- the way out --------------------------------------------------------------------------------

void GameState_Game_Teach::menuCloseCallback(eng::Ref*) {
    if (leaving_) return;
    playEffect(SND_CANCEL);
    // The fade needs a running director, so a paused one is set going first.
    eng::Director::shared().resume();
    startRun(true);
}

void GameState_Game_Teach::startRun(bool fade) {
    if (leaving_) return;
    // The scene is made before anything is given up, so a failure leaves the tick and the button
    // working.
    eng::Scene* next = ScreenRegistry::makeScene(GS_RUN);
    if (!next) return;  // logged: the tutorial plays on
    // From here on the tick, swipes and the skip button return at once, so a second scene cannot
    // be started while this one fades out.
    leaving_ = true;
    freeze();
    ScreenRegistry::replaceWith(next, fade ? kCloseFade : 0);
}
