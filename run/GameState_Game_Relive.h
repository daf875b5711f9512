#pragma once
// The revive offer over a run whose runner has died: the revive figure, a give-up button, a revive
// button and the price of this revive (the n-th revive of a run costs n diamonds). Giving up
// settles the run; reviving plays the figure's opening and then hands over to the run layer, which
// takes the diamonds and removes the offer. Without enough diamonds the revive button asks whether
// to go to the shop; coming back from the shop rebuilds the offer with the new balance.
//
// The offer is modal: it takes every touch first (priority -129, swallowing) and hands them to
// its two buttons, one finger per button.
#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace eng {
class Sprite;
}
class CCMyMenu;
class CCSpineNode;
class CGameLayer;

class GameState_Game_Relive : public eng::Layer {
public:
    static constexpr int TOUCH_PRIO_MODAL = -129;
    static constexpr int TAG_DIALOG = 6;
    static constexpr int kSkeleton = 213;
    static constexpr int kPriceText = 503;

    static GameState_Game_Relive* create(CGameLayer* runLayer);
    [[nodiscard]] virtual bool init(CGameLayer* runLayer);
    ~GameState_Game_Relive() override;

    // The give-up button: the run's settlement.
    void GiveUp(eng::Ref* sender);
    // The revive button.
    void Play_Relive_Action(eng::Ref* sender);
    // The confirmation of the not-enough-diamonds question.
    void Go_to_Shop(eng::Ref* sender);
    void OnTimer(float dt);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    // A cancelled touch releases the held button without pressing it.
    void touchCancelled(eng::Touch* touch) override;

    // The price this offer asks: revives already bought in the run + 1.
    static int32_t currentPrice();
    bool isReviving() const { return reviving != 0; }
    CCMyMenu* getGiveUpMenu() const { return giveUpMenu; }
    CCMyMenu* getReviveMenu() const { return reviveMenu; }

protected:
    GameState_Game_Relive() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

    eng::Size winSize;
    int32_t diamondsSeen = 0;            // the balance when the offer was built
    CGameLayer* runLayer = nullptr;      // not retained: the offer's parent
    CCSpineNode* reviveSpine = nullptr;  // child
    uint8_t giveUpTracked = 0;
    uint8_t reviveTracked = 0;
    uint8_t reviving = 0;
    CCMyMenu* giveUpMenu = nullptr;  // children
    CCMyMenu* reviveMenu = nullptr;

private:
    // The offer's contents (init, and again after the shop).
    void build();
    void addPrice(int32_t price);
    CCMyMenu* addButton(int faceId, int labelId, eng::MenuHandler handler, eng::Vec2 at);
    void reviveNow();
    void releaseTouches(eng::Touch* touch, bool cancelled);

    int giveUpTouchId = -1;
    int reviveTouchId = -1;
};
