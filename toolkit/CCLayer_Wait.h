#pragma once
// The waiting layer shown while a server request is out: a dimmed window with the running figure
// in the middle, over everything (z 1000) and taking every touch first (priority -1000). One
// instance at a time, reached through the static operations.
#include "toolkit/CCMyLayer.h"

namespace eng {
class Scene;
}

class CCLayer_Wait : public CCMyLayer {
public:
    static constexpr int kZOrder = 1000;
    static constexpr int kPriority = -1000;

    // False when one is shown already (or there is no scene to show it on).
    static bool ShowWait();
    static bool ShowWait(eng::Scene* scene);
    // A new waiting layer that is not added anywhere (nor counted as shown); null on failure.
    static CCLayer_Wait* ShowWaitFromTotal();
    // False when none is shown.
    static bool HideWait();
    static bool IsShow() { return shown_ != nullptr; }
    static CCLayer_Wait* shown() { return shown_; }

    [[nodiscard]] bool init() override;
    ~CCLayer_Wait() override;
    bool touchBegan(eng::Touch* touch) override;

protected:
    CCLayer_Wait() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using CCMyLayer::init;

private:
    static inline CCLayer_Wait* shown_ = nullptr;  // not retained; its parent owns it
};
