#pragma once
// The message box: one short text by message code on a panel over a dimmed window, closed by any
// touch. Its second face is the info box of one of the five run items (its level and the buff's
// length now and at the next level). Both share one instance at a time, shown over everything
// (z 1000) and taking every touch first (priority -1000).
//
// A touch closes the box: it disappears and counts as closed at once, and leaves the scene when
// that touch ends (the touch never reaches the screen below). Closing a message tells the
// profile's server client (CUserData::messageBoxClosed), which raises the upload flags of
// messages 4 and 5, and the save-failure notice (SaveFailureBox::messageClosed).
#include <cstdint>

#include "toolkit/CCMyLayer.h"

class CCLayer_Dialog : public CCMyLayer {
public:
    static constexpr int kZOrder = 1000;
    static constexpr int kPriority = -1000;
    // The length of the timed buffs in seconds, by upgrade level.
    static constexpr int kBuffSeconds[] = {5, 7, 9, 12, 15, 20};

    // False, and nothing shown, while a message or info box is open (or there is no scene).
    static bool ShowDialog(uint16_t code);
    // The info box of item 0..4 (false for another item).
    static bool ShowToolInfoDialog(int item);
    // Removes the open box; false when none is open.
    static bool HideWait();
    static bool IsShow() { return shown_ != nullptr; }
    static CCLayer_Dialog* shown() { return shown_; }

    [[nodiscard]] virtual bool init(uint16_t code);
    [[nodiscard]] virtual bool initToolInfo(int item);
    ~CCLayer_Dialog() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    uint16_t getCode() const { return code; }

protected:
    CCLayer_Dialog() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using CCMyLayer::init;

    uint16_t code = 0;

private:
    static bool show(CCLayer_Dialog* layer);
    void finishClosing();

    bool closing_ = false;                           // touched away, waiting for that touch to end
    static inline CCLayer_Dialog* shown_ = nullptr;  // not retained; its parent owns it
};
