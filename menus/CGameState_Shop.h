#pragma once
// The diamond exchange: four cards in a row, each an offer of gold for diamonds with its buy
// button, under the status bar, and a back button. A buy button asks first (the exchange
// confirmation); confirming pays the offer, or tells the player the diamonds do not reach it, and
// saves the profile either way.
//
// Every way to the shop pushes it over the running scene with a fade; back (its button or the
// back key) pops it and raises the profile's returned-from-shop flag, which the screen below may
// watch. While a shop exists it is the profile's live shop, so no second shop is pushed over it.
#include <cstdint>

#include "engine/Layer.h"

namespace eng {
class MenuItem;
class Scene;
}  // namespace eng

class CGameState_Shop : public eng::Layer {
public:
    static constexpr int TOUCH_PRIO_MENU = 1;
    static constexpr int Z_DIALOG = 10;
    static constexpr int TAG_DIALOG = 6;

    // A new scene holding one new shop; null when the shop cannot be built.
    static eng::Scene* scene();
    static CGameState_Shop* create();
    [[nodiscard]] bool init() override;
    ~CGameState_Shop() override;

    // A buy button: remembers its tag and asks with the exchange confirmation.
    void sure_UseMoney(eng::Ref* sender);
    // The confirmation's yes: closes it, pays the remembered offer or says the diamonds are too
    // few, and saves the profile.
    void UseDiamond(eng::Ref* sender);
    // Plays the click, raises the returned-from-shop flag and pops the shop (once).
    void backCallback(eng::Ref* sender);
    void keyBackClicked() override;

    int16_t getExchangeTag() const { return exchangeTag; }
    // The buy button of card k (0..3), or null.
    eng::MenuItem* getBuyButton(int k) const;
    eng::MenuItem* getBackButton() const { return backButton; }

protected:
    CGameState_Shop();
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

    eng::Size winSize;
    int16_t exchangeTag = -1;

private:
    void addCard(int k);
    void addBuyButton(int k, float x, float y);
    void addBackButton();

    eng::MenuItem* buyButtons[4] = {};  // children of their menus
    eng::MenuItem* backButton = nullptr;
    bool leaving = false;  // the pop has been asked for
};
