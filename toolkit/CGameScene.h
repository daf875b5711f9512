#pragma once
// The one scene class of the game: it holds the layer of one game state, made by the maker that
// the screen registry has for the state. Screens do not make these themselves: they go to a state
// through ScreenRegistry, which never enters a state that has no screen.
#include "engine/Scene.h"
#include "toolkit/GameStateType.h"

class CGameScene : public eng::Scene {
public:
    // Null when the scene cannot be initialised; a state without a registered layer gives an empty
    // scene (ScreenRegistry does not enter those).
    static CGameScene* create(GameStateType state);
    static CGameScene* create(int state) { return create(static_cast<GameStateType>(state)); }
    using eng::Scene::init;
    [[nodiscard]] virtual bool init(GameStateType state);

    // On stage: a waiting notice that progress cannot be saved is shown over the state's layer.
    void onEnterTransitionDidFinish() override;

    GameStateType getState() const { return state_; }
    // The state's layer (a child of the scene); null when the state has none or it failed.
    eng::Node* getLayer() const { return layer_; }

private:
    GameStateType state_ = GS_LOGO_PRE;
    eng::Node* layer_ = nullptr;
};
