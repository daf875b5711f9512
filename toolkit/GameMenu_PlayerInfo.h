#pragma once
// The status bar along the top of the menu screens: the player's level with an experience bar,
// the gold and the diamonds, and three buttons that open the shop. The values are thrown away
// and built again from the save record on every frame (a child layer with tag 0), so a change of
// the profile shows on the next frame.
#include "engine/Layer.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

class GameMenu_PlayerInfo : public eng::Layer {
public:
    static constexpr int kValuesTag = 0;
    // Balances from this value on are drawn as "1" and the million sign.
    static constexpr int kLargeValue = 999999;
    // The experience needed for each level, from level 1.
    static constexpr int LEVEL_EXP[25] = {20,   70,   120,  170,  220,  270,  320,  370,  420,  500,  600,  900, 1200,
                                          1500, 1800, 2100, 2400, 2700, 3000, 3100, 3200, 3400, 3700, 4100, 4600};

    static GameMenu_PlayerInfo* create();
    [[nodiscard]] bool init() override;

    // Builds the values layer from the save record and adds it with tag 0.
    void show_Info();
    void OnTimer(float dt);
    // Plays the click; unless a shop screen is open, pushes the shop with a 0.4 s fade.
    void Go_to_Shop(eng::Ref* sender);

    // The x scale of the experience bar: 1 from level 25 on, else 1.4 x the share of the current
    // level's experience reached (kept within 0 .. 1.4).
    static float expBarScale(int level, int exp);

protected:
    GameMenu_PlayerInfo() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

    eng::Size winSize;

private:
    void addShopButton(int imageId, float x, int z, int shineSkeleton, bool shine);
    void addBalance(eng::Node* values, int amount, float x, float y);
};
