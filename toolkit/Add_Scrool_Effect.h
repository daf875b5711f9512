#pragma once
// The banner shown when an achievement is reached: a scroll unrolls at the bottom of the screen,
// the achievement's title appears on it on the eighth frame, and the banner removes itself when
// the unrolling animation ends. It takes no touches; its caller adds it and forgets it. The title
// shows only as far as the scroll has opened, between its two rods.
#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Layer.h"

class CCSpineNode;

class Add_Scrool_Effect : public eng::Layer {
public:
    // Texts of the titles: this + the achievement id.
    static constexpr unsigned kTitleTexts = 200;
    static constexpr int kTextFrame = 8;

    static Add_Scrool_Effect* create(int id);
    [[nodiscard]] virtual bool init(int id);

    void OnTimer(float dt);
    // Takes the banner out of its parent (the end of the scroll animation).
    void Release(eng::Node* node);

    int getFrameCount() const { return frameCount; }
    // The opened part of the scroll in world points: from the inner edge of its left rod to the
    // inner edge of its right one, as high as the rods; empty while the rods meet or overlap.
    // False when the scroll has no rods to tell it (the title then shows whole).
    bool openedRect(eng::Rect& opened) const;

protected:
    Add_Scrool_Effect() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

    eng::Size winSize;
    CCSpineNode* scrollSpine = nullptr;  // child
    eng::Node* titleHolder = nullptr;    // child over the scroll: the title, clipped to the opening
    int32_t frameCount = 0;
    uint16_t noticeId = 0;
};
