/*
 * Runs a two-stage scene change on one clock. begin takes the outgoing scene and resets the state,
 * advance adds time and calls completeSwap at the halfway point, and visit draws whichever scene
 * is on stage under a quad of the fade colour. swapped_ decides which scene is shown and which way
 * the opacity runs, while aborted_ stops advancing, swapping and drawing until begin is called
 * again.
 */
#include "engine/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    TransitionFade* t = new TransitionFade();
    if (!t->initWithDuration(duration, scene, color)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, Color3B color) {
    // Refusing itself as the incoming scene avoids a transition that retains itself and so is
    // never freed.
    if (!scene || scene == this || !Scene::init()) return false;
    scene->retain();
    inScene_ = scene;
    duration_ = std::max(0.0f, duration);
    color_ = color;
    return true;
}

TransitionFade::~TransitionFade() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

uint8_t TransitionFade::getFadeOpacity() const {
    const float half = duration_ / 2;
    float a;
    // With a duration of 1, elapsed 0.25 gives 0.5 and so opacity 128; after the swap, 0.75 gives
    // 128 again on the way down. A zero duration skips the division and gives 255 before the swap
    // and 0 after it.
    if (!swapped_) a = half > 0 ? std::min(1.0f, elapsed_ / half) : 1.0f;
    else
        a = half > 0 ? 1.0f - std::min(1.0f, (elapsed_ - half) / half) : 0.0f;
    return static_cast<uint8_t>(std::lround(255.0f * std::clamp(a, 0.0f, 1.0f)));
}

void TransitionFade::begin(Scene* outgoing, bool cleanupOutgoing) {
    if (outgoing == inScene_) outgoing = nullptr;
    // Retained before the old one is released, so passing the same scene again does not destroy
    // it.
    if (outgoing) outgoing->retain();
    if (outScene_) outScene_->release();
    outScene_ = outgoing;
    cleanupOut_ = cleanupOutgoing;
    elapsed_ = 0;
    swapped_ = false;
    aborted_ = false;
    if (outScene_ && outScene_->isRunning()) outScene_->onExitTransitionDidStart();
}

void TransitionFade::completeSwap() {
    if (swapped_ || aborted_) return;
    swapped_ = true;
    if (outScene_) {
        // The release below may give up the last other reference, and this one holds the scene
        // until the block ends.
        RefGuard<Scene> keep(outScene_);
        if (outScene_->isRunning()) outScene_->onExit();
        if (cleanupOut_) outScene_->cleanup();
        outScene_->release();
        outScene_ = nullptr;
    }
    if (!inScene_->isRunning()) inScene_->onEnter();
}

void TransitionFade::advance(float dt) {
    if (aborted_) return;
    elapsed_ += dt;
    // One long step can both swap and finish: with duration 1 and dt 2, isFinished is true
    // straight after this call.
    if (!swapped_ && elapsed_ >= duration_ / 2) completeSwap();
}

void TransitionFade::abort() {
    if (aborted_) return;
    aborted_ = true;
    if (outScene_) {
        RefGuard<Scene> keep(outScene_);
        if (outScene_->isRunning()) outScene_->onExit();
        if (cleanupOut_) outScene_->cleanup();
        outScene_->release();
        outScene_ = nullptr;
    }
    if (inScene_->isRunning()) inScene_->onExit();
    // Cleaned up even if it never entered the stage.
    inScene_->cleanup();
}

void TransitionFade::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (aborted_) return;
    Scene* shown = swapped_ ? inScene_ : outScene_;
    if (shown) shown->visit(renderer, parentToWorld);
    const uint8_t alpha = getFadeOpacity();
    if (alpha == 0) return;
    const Size win = Director::shared().getWinSize();
    const Color4B c(color_.r, color_.g, color_.b, alpha);
    const Vertex corners[4] = {{parentToWorld.apply({0, 0}), {0, 1}, c},
                               {parentToWorld.apply({win.width, 0}), {1, 1}, c},
                               {parentToWorld.apply({win.width, win.height}), {1, 0}, c},
                               {parentToWorld.apply({0, win.height}), {0, 0}, c}};
    renderer.drawQuad(nullptr, corners);
}

}  // namespace eng
