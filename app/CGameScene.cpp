/*
 * Builds the scene of one game state by making a layer and adding it as a child. init first sets
 * what belongs to the state in CCTotalManager, such as the game mode, then makes the layer
 * directly or, when that gave none, through a maker stored by registerLayer. A maker has to be
 * registered before the scene is created, because the table is consulted only during init.
 */
#include "app/CGameScene.h"

#include <map>

#include "app/CCGameState_Logo_Pre.h"
#include "app/CGameState_Logo.h"
#include "core/CCTotalManager.h"
#include "engine/Log.h"
#include "run/CGameLayer.h"
#include "run/GameState_Game_Teach.h"
#include "menus/CGameState_MainMenu.h"
#include "menus/GameState_DialogBox.h"

namespace {

// The table is built at first use, so registering works even while other globals are still being
// constructed.
std::map<int, CGameScene::LayerMaker>& makers() {
    static std::map<int, CGameScene::LayerMaker> table;
    return table;
}

}  // namespace

// A second maker for the same state replaces the first.
void CGameScene::registerLayer(GameStateType state, LayerMaker maker) { makers()[state] = maker; }

CGameScene* CGameScene::create(GameStateType state) { return eng::makeAutoreleased<CGameScene>(state); }

bool CGameScene::init(GameStateType state) {
    if (!eng::Scene::init()) return false;
    state_ = state;
    CCTotalManager* total = CCTotalManager::shared();
    eng::Node* layer = nullptr;
    switch (state) {
        case GS_LOGO:
            layer = CGameState_Logo::create();
            break;
        case GS_LOGO_PRE:
            layer = CCGameState_Logo_Pre::create();
            break;
        case GS_MAIN_MENU:
            total->gameMode = MODE_MENU;
            layer = CGameState_MainMenu::create(0);
            break;
        // The two role pages set up role and mode but make no layer here; they depend on a
        // registered maker.
        case GS_ROLE_CHOOSE_SINGLE:
            total->ApplyRoleFallback();
            total->gameMode = MODE_SINGLE;
            break;
        case GS_ROLE_CHOOSE_ONLINE:
            total->ApplyRoleFallback();
            total->gameMode = MODE_ONLINE;
            break;
        case GS_RUN:
            total->StartRunRole();
            layer = CGameLayer::create();
            if (!layer) eng::log("the run could not be built");
            break;
        case GS_TEACH:
            layer = GameState_Game_Teach::create();
            break;
        case GS_HELP:
            layer = GameState_DialogBox::create(GS_HELP, 900, 26);
            break;
        case GS_ABOUT:
            layer = GameState_DialogBox::create(GS_ABOUT, 850, 21);
            break;
        default:
            return true;  // no screen for this number: an empty scene
    }
    // Also reached when a create above returned null, so a failed layer still gets a try through
    // the table. A maker that returns null logs nothing and leaves the scene empty.
    if (!layer) {
        auto it = makers().find(state);
        if (it != makers().end()) layer = it->second();
        else eng::log("game state %d has no screen yet", static_cast<int>(state));
    }
    if (layer) addChild(layer, static_cast<int>(state));
    return true;
}
