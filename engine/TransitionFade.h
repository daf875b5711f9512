#pragma once
// A scene change through a colour: for the first half of the duration the outgoing scene is
// covered by the colour growing opaque, then the outgoing scene leaves the stage and the incoming
// one enters, and for the second half the colour clears off it. The director drives it.
#include "engine/Scene.h"

namespace eng {

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::black());
    [[nodiscard]] bool initWithDuration(float duration, Scene* scene, Color3B color);
    ~TransitionFade() override;

    bool isTransition() const override { return true; }
    Scene* getInScene() const { return inScene_; }
    float getDuration() const { return duration_; }
    // The colour's current opacity, 0..255.
    uint8_t getFadeOpacity() const;

    // --- driven by the director
    // Starts over the outgoing scene (may be null); cleanupOutgoing when it is being replaced.
    void begin(Scene* outgoing, bool cleanupOutgoing);
    void advance(float dt);
    bool isFinished() const { return swapped_ && elapsed_ >= duration_; }
    // Makes the incoming scene the one on stage now.
    void completeSwap();
    // Takes off stage whatever is on it, without entering anything.
    void abort();

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    TransitionFade() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained
    float duration_ = 0;
    float elapsed_ = 0;
    Color3B color_;
    bool cleanupOut_ = true;
    bool swapped_ = false;
    bool aborted_ = false;
};

}  // namespace eng
