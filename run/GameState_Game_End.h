#pragma once
// The last panel of a run: six results of the run in a clipped frame and two buttons. In single
// play they start a new run or go back to the main menu; in a duel they go back to the main menu
// or upload the run and go on with the duel. When the run raised the player's level, the level-up
// panel opens over it first and its closing pays the level reward.
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/ScrollViewDelegate.h"

namespace eng {
class Menu;
class ScrollView;
}  // namespace eng

class GameState_Game_End : public eng::Layer, public eng::ScrollViewDelegate {
public:
    static constexpr int TAG_LEVEL_UP = 800;
    static constexpr int kResultRows = 6;
    static constexpr int kFirstRowText = 580;

    static GameState_Game_End* create();
    [[nodiscard]] bool init() override;
    ~GameState_Game_End() override;

    // Back to the main menu (the run is no longer live).
    void GotoMainMenu(eng::Ref* sender);
    // The duel's lower button: the live run uploads itself.
    void GotoVS(eng::Ref* sender);
    // The single run's upper button: the live run starts a new run (a new one is built when none
    // is live).
    void RestartRun(eng::Ref* sender);
    // The level-up panel's button: closes it and pays the reward of the level reached.
    void lvUpLayerRemove(eng::Ref* sender);

    void scrollViewDidScroll(eng::ScrollView*) override {}

    eng::Menu* getUpperMenu() const { return upperMenu; }
    eng::Menu* getLowerMenu() const { return lowerMenu; }
    eng::Node* getResultRows() const { return resultRows; }

protected:
    GameState_Game_End() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

    eng::Size winSize;
    eng::Menu* upperMenu = nullptr;  // children
    eng::Menu* lowerMenu = nullptr;
    eng::ScrollView* resultView = nullptr;
    eng::Node* resultRows = nullptr;

private:
    eng::Menu* addButton(int faceId, int labelId, eng::MenuHandler handler, eng::Vec2 at);
    void addRows();
};
