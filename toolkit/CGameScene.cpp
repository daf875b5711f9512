/*
 * Wraps the layer ScreenRegistry makes for a state in a scene, and shows pending save failures
 * once the entering transition has finished.
 */
#include "toolkit/CGameScene.h"

#include "toolkit/SaveFailureBox.h"
#include "toolkit/ScreenRegistry.h"

CGameScene* CGameScene::create(GameStateType state) { return eng::makeAutoreleased<CGameScene>(state); }

bool CGameScene::init(GameStateType state) {
    if (!eng::Scene::init()) return false;
    state_ = state;
    if (!ScreenRegistry::has(state)) return true;
    layer_ = ScreenRegistry::makeLayer(state);
    // The state's number also serves as the layer's z-order.
    if (layer_) addChild(layer_, static_cast<int>(state));
    return true;
}

void CGameScene::onEnterTransitionDidFinish() {
    eng::Scene::onEnterTransitionDidFinish();
    SaveFailureBox::showPending();
}
