#pragma once
// The panel that congratulates the player on a new level at the end of a run: the level reached,
// the reward that closing it pays (50 gold per level and a diamond) and the level's text, with one
// button. It sits over the result screen and takes every touch first (priority -130, swallowing),
// handing the touches of one finger at a time to its button (ModalMenuLayer); a cancelled touch
// releases the held button without pressing it, so the panel stays usable. The result screen pays
// the reward when the button is pressed.
#include "engine/Layer.h"
#include "toolkit/ModalMenuLayer.h"

class GameState_Game_End;

class GameState_LevelUp : public ModalMenuLayer<eng::Layer> {
public:
    static constexpr int TOUCH_PRIO_LEVEL_UP = -130;
    static constexpr int kFirstLevelText = 698;  // + the level: texts 700..723

    static GameState_LevelUp* create(GameState_Game_End* target);
    [[nodiscard]] virtual bool init(GameState_Game_End* target);

    int getLevel() const { return level; }

protected:
    GameState_LevelUp() : ModalMenuLayer(TOUCH_PRIO_LEVEL_UP) {}
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

    eng::Size winSize;
    GameState_Game_End* target = nullptr;  // not retained: the result screen is the parent
    int level = 1;
};
