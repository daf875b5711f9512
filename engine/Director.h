#pragma once
// Runs the frame: timers, actions, HTTP completions, scene switches, drawing, and the end-of-frame
// release of autoreleased objects.
//
// Scenes: runWithScene starts the first scene at once. replaceScene, pushScene and popScene asked
// for at any time take effect after the callbacks of the current (or next) frame, before drawing;
// a replace supersedes a replace or push still pending, and a pop cancels a pending push.
// The scene that a replace or pop removes gets onExit and cleanup (timers, actions, handlers
// gone); the scene covered by a push gets onExit only (paused, handlers withdrawn) and onEnter
// again when it is uncovered. Popping the last scene is logged and ignored. A TransitionFade can
// be given to replaceScene and pushScene; while it runs, touches and keys are not dispatched and
// getRunningScene() answers the incoming scene.
//
// stopAnimation: nothing is scheduled, drawn or switched, and HTTP completions wait; the first dt
// after startAnimation is 0. pause: timers, actions and transitions stand still; drawing goes on.
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director& shared();

    // --- scenes
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // The scene on top; during a transition the incoming scene; null before the first scene.
    Scene* getRunningScene() const;
    // Number of scenes on the stack (a running transition counts as its incoming scene).
    size_t getSceneCount() const { return stack_.size(); }
    bool isInTransition() const;

    // --- run control
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void pause();
    void resume();  // no-op when not paused
    bool isPaused() const { return paused_; }
    // Tears the scenes down at the end of the frame; the backend then quits.
    void end();
    bool hasEnded() const { return ended_; }

    // --- frame
    // One frame of dt seconds. The backend calls it at the animation interval.
    void mainLoop(float dt);
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    // Frames run so far (while animating).
    unsigned long getFrameCount() const { return frames_; }
    // The design surface in points, which the application gives before its display opens (0 x 0
    // until then). Scenes and layers take this size; the renderer stretches it to the window.
    void setDesignSize(Size size) { designSize_ = size; }
    Size getWinSize() const { return designSize_; }
    // Set by the backend; with none, frames are not drawn.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }

    // Back to a fresh state: every scene leaves the stage and is released, timers, actions, touch
    // and key handlers are dropped, the pool is drained. The renderer and the design size are kept.
    void reset();

private:
    Director();
    enum class OpKind { Replace, Push, Pop };
    struct Op {
        OpKind kind;
        Scene* scene;  // retained; null for Pop
    };

    void applyPendingOps();
    void applyReplace(Scene* scene);
    void applyPush(Scene* scene);
    void applyPop();
    void finishTransition();
    void abortTransition();
    void updateInputDispatch();
    void tearDown();
    Scene* top() const { return stack_.empty() ? nullptr : stack_.back(); }

    std::vector<Scene*> stack_;  // retained
    std::vector<Op> pending_;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    Renderer* renderer_ = nullptr;
    Size designSize_;
    double animationInterval_ = 1.0 / 60.0;
    unsigned long frames_ = 0;
    bool animating_ = true;
    bool paused_ = false;
    bool nextDeltaZero_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace eng
