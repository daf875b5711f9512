#pragma once
// Swipes into runner actions. A touch is armed when it begins; the first move at least 50 points
// away from the start is recognised, once: to the right within 45 degrees of the horizontal
// attacks, other upward swipes jump, other downward swipes slide, straight left does nothing.
#include <optional>

struct SwipePoint {
    float x = 0;
    float y = 0;  // upwards
};

enum class SwipeGesture {
    None,  // recognised, but straight to the left: no action
    Attack,
    Jump,
    Slip,
};

class SwipeRecognizer {
public:
    static constexpr float kMinTravel = 50.0f;
    static constexpr float kDegreesPerRadian = 57.29578f;
    static constexpr float kAttackSector = 135.0f;

    // A touch began at p: the swipe is armed with p as its start.
    void begin(SwipePoint p);
    // A move to p: the gesture when this move recognises the swipe (it is then disarmed), nothing
    // while the swipe is not armed or has not yet travelled 50 points.
    [[nodiscard]] std::optional<SwipeGesture> move(SwipePoint p);

    bool armed() const { return armed_; }
    SwipePoint start() const { return start_; }
    SwipePoint now() const { return now_; }

    // The gesture of the vector from now back to start, whatever its length (the tutorial's
    // begin-to-end reading, where a tap gives None).
    static SwipeGesture classify(SwipePoint start, SwipePoint now);
    // The angle a in degrees: right near +-180, up near +90, down near -90, left 0.
    static float angleOf(SwipePoint start, SwipePoint now);

private:
    SwipePoint start_;
    SwipePoint now_;
    bool armed_ = false;
};
