/*
 * Apart from the first scene, which enters at once, scene requests wait in pending_. mainLoop
 * applies them once timers, actions, HTTP completions and the running transition have had their
 * turn, and draws afterwards. A transition takes the top place on the stack itself until
 * finishTransition puts its incoming scene there. The stack and the queue each hold their own
 * reference to a scene, so a path that drops an entry must release it.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/HttpClient.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionFade.h"

namespace eng {

namespace {
// A null scene gives null, so top() can be passed even with an empty stack. The cast relies on
// isTransition() being true for TransitionFade alone.
TransitionFade* asTransition(Scene* s) { return s && s->isTransition() ? static_cast<TransitionFade*>(s) : nullptr; }
}  // namespace

Director& Director::shared() {
    // Never destroyed: nodes released during shutdown still reach the scheduler.
    static Director* instance = new Director();
    return *instance;
}

Director::Director() : scheduler_(new Scheduler()), actionManager_(new ActionManager()) {}

// --- scenes

Scene* Director::getRunningScene() const {
    Scene* s = top();
    if (TransitionFade* t = asTransition(s)) return t->getInScene();
    return s;
}

bool Director::isInTransition() const { return asTransition(top()) != nullptr; }

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("runWithScene: null scene ignored");
        return;
    }
    if (!stack_.empty() || !pending_.empty()) {
        log("runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    ended_ = endRequested_ = false;
    applyPush(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("replaceScene: null scene ignored");
        return;
    }
    // A pending pop stays queued: with A and B on the stack, popScene() then replaceScene(C)
    // removes B, lets A enter, then puts C in A's place.
    if (!pending_.empty() && pending_.back().kind != OpKind::Pop) {
        pending_.back().scene->release();
        pending_.pop_back();
    }
    scene->retain();
    pending_.push_back(Op{OpKind::Replace, scene});
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("pushScene: null scene ignored");
        return;
    }
    scene->retain();
    pending_.push_back(Op{OpKind::Push, scene});
}

void Director::popScene() {
    // Push then pop cancel out, and the pushed scene never enters. A pending replace is not
    // cancelled: the pop is queued behind it.
    if (!pending_.empty() && pending_.back().kind == OpKind::Push) {
        pending_.back().scene->release();
        pending_.pop_back();
        return;
    }
    pending_.push_back(Op{OpKind::Pop, nullptr});
}

void Director::applyPendingOps() {
    // Ops asked for while applying (from onEnter/onExit) wait for the next frame.
    std::vector<Op> ops;
    // The swap also keeps the loop below valid, as callbacks may append to pending_ while it runs.
    ops.swap(pending_);
    for (Op& op : ops) {
        switch (op.kind) {
            case OpKind::Replace: applyReplace(op.scene); break;
            case OpKind::Push: applyPush(op.scene); break;
            case OpKind::Pop: applyPop(); break;
        }
        if (op.scene) op.scene->release();
    }
    // Done even with no ops, since a transition may have finished earlier in this frame and input
    // must come back.
    updateInputDispatch();
}

void Director::applyReplace(Scene* scene) {
    if (stack_.empty()) {
        applyPush(scene);
        return;
    }
    if (stack_.back() == scene) return;
    Scene* old = nullptr;
    if (asTransition(stack_.back())) abortTransition();  // what it had on stage has left it
    else
        old = stack_.back();
    // The next line drops the stack's reference, which may be the last, while the exit callbacks
    // still have to run.
    RefGuard<Scene> keepOld(stack_.back());
    stack_.back()->release();
    scene->retain();
    stack_.back() = scene;
    if (TransitionFade* t = asTransition(scene)) {
        // The outgoing scene is handed to the transition, so it gets no onExit or cleanup here. It
        // is null when another transition was aborted above.
        t->begin(old, true);
        t->onEnter();
        return;
    }
    if (old) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::applyPush(Scene* scene) {
    // Finished first, so that the new scene covers a real scene and not a transition; top() is
    // therefore read again below.
    if (asTransition(top())) finishTransition();
    Scene* covered = top();
    scene->retain();
    stack_.push_back(scene);
    if (TransitionFade* t = asTransition(scene)) {
        t->begin(covered, false);
        t->onEnter();
        return;
    }
    if (covered && covered->isRunning()) {
        covered->onExitTransitionDidStart();
        covered->onExit();
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::applyPop() {
    if (asTransition(top())) finishTransition();
    // Counted after the finish above: with A below a transition to B, B takes the transition's
    // place and is then popped.
    if (stack_.size() <= 1) {
        log("popScene: no scene below the running one; ignored");
        return;
    }
    Scene* old = stack_.back();
    stack_.pop_back();
    RefGuard<Scene> keep(old);
    old->release();
    if (old->isRunning()) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    old->cleanup();
    Scene* below = stack_.back();
    if (!below->isRunning()) {
        below->onEnter();
        below->onEnterTransitionDidFinish();
    }
}

// Puts the incoming scene in the transition's place. That scene is retained for the stack before
// the transition is released, and it gets only onEnterTransitionDidFinish from here, not onEnter.
void Director::finishTransition() {
    TransitionFade* t = asTransition(top());
    if (!t) return;
    RefGuard<TransitionFade> keep(t);
    t->completeSwap();
    Scene* in = t->getInScene();
    in->retain();
    stack_.back() = in;
    t->release();  // the stack's reference
    t->onExit();
    t->cleanup();
    in->onEnterTransitionDidFinish();
}

// Leaves the transition on the stack: the caller must then overwrite the slot or take the stack
// apart, as applyReplace and tearDown do.
void Director::abortTransition() {
    TransitionFade* t = asTransition(top());
    if (!t) return;
    RefGuard<TransitionFade> keep(t);
    t->abort();
    if (t->isRunning()) t->onExit();
    t->cleanup();
}

void Director::updateInputDispatch() {
    const bool on = !isInTransition();
    TouchDispatcher::shared().setDispatchEvents(on);
    KeypadDispatcher::shared().setDispatchEvents(on);
}

// --- run control

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
    // Only a real restart zeroes the next dt; a call while already animating must not swallow a
    // frame's time.
    if (!animating_) nextDeltaZero_ = true;
    animating_ = true;
}

void Director::pause() { paused_ = true; }

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
    nextDeltaZero_ = true;
}

// Only a flag, so a callback can ask for the end without its scene being torn down under it.
void Director::end() { endRequested_ = true; }

// --- frame

void Director::mainLoop(float dt) {
    if (ended_) return;
    if (!animating_) {
        AutoreleasePool::shared().drain();
        return;
    }
    if (nextDeltaZero_) {
        dt = 0;
        nextDeltaZero_ = false;
    }
    if (dt < 0) dt = 0;
    ++frames_;

    if (!paused_) {
        scheduler_->update(dt);
        actionManager_->update(dt);
    }
    HttpClient::shared().dispatchCompletions();

    if (!paused_) {
        if (TransitionFade* t = asTransition(top())) {
            t->advance(dt);
            // Comes before the pending ops, so a replace asked for in the fade's last frame meets
            // the incoming scene, not the transition.
            if (t->isFinished()) finishTransition();
        }
    }
    applyPendingOps();

    if (endRequested_) {
        tearDown();
        ended_ = true;
        AutoreleasePool::shared().drain();
        return;
    }

    if (renderer_) {
        // Uses top(), not getRunningScene(), because a running transition has to be drawn itself.
        if (Scene* s = top()) s->visit(*renderer_, Affine::identity());
    }
    AutoreleasePool::shared().drain();
}

void Director::tearDown() {
    for (Op& op : pending_)
        if (op.scene) op.scene->release();
    pending_.clear();
    if (asTransition(top())) abortTransition();
    std::vector<Scene*> stack;
    // Emptied first, so an exit callback that asks for the running scene gets null, not one being
    // torn down.
    stack.swap(stack_);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Scene* s = *it;
        if (s->isRunning()) {
            s->onExitTransitionDidStart();
            s->onExit();
        }
        s->cleanup();
        s->release();
    }
    TouchDispatcher::shared().reset();
    KeypadDispatcher::shared().reset();
}

void Director::reset() {
    tearDown();
    AutoreleasePool::shared().drain();
    scheduler_->clear();
    actionManager_->clear();
    AutoreleasePool::shared().drain();
    animationInterval_ = 1.0 / 60.0;
    frames_ = 0;
    animating_ = true;
    paused_ = false;
    nextDeltaZero_ = false;
    endRequested_ = false;
    ended_ = false;
}

}  // namespace eng
