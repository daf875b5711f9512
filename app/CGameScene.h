#pragma once
// The one scene class of the game: it builds the layer of one game state. Every screen change
// makes one of these and hands it to the director; screens include this header to do so.
#include "app/GameStateType.h"
#include "engine/Scene.h"

class CGameScene : public eng::Scene {
public:
    // Null when the scene cannot be initialised; a state without a layer gives an empty scene.
    static CGameScene* create(GameStateType state);
    static CGameScene* create(int state) { return create(static_cast<GameStateType>(state)); }
    [[nodiscard]] virtual bool init(GameStateType state);

    GameStateType getState() const { return state_; }

    // A screen that is built elsewhere registers how to make its layer (the layer is added at z =
    // state). Registered once at start-up; a state with no maker logs and shows nothing.
    using LayerMaker = eng::Node* (*)();
    static void registerLayer(GameStateType state, LayerMaker maker);

protected:
    using eng::Scene::init;

private:
    GameStateType state_ = GS_LOGO_PRE;
};
