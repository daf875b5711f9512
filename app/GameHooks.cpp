/*
 * Joins the profile's server client and save notice to the user interface, and puts a running game
 * behind its menu on request.
 */
#include "app/GameHooks.h"

#include "core/CCTotalManager.h"
#include "engine/Node.h"
#include "run/CGameLayer.h"
#include "toolkit/OnlineUiLayers.h"
#include "toolkit/SaveFailureBox.h"

void GameHooks::connectProfile(const GameOptions& options) {
    static OnlineUiLayers ui;  // the waiting layer and message box, for the program's life
    CUserData& client = CCTotalManager::shared()->userData;
    client.setServerAddress(options.server.host, options.server.port);
    client.setUi(&ui);
    connectSaveNotice();
}

void GameHooks::connectSaveNotice() {
    CCTotalManager::shared()->onSaveFailure = [] { SaveFailureBox::showPending(); };
}

void GameHooks::pauseLiveRun() {
    CGameLayer* run = CGameLayer::live();
    if (!run || !run->runActive) return;
    // The run's update is taken off the schedule before the menu opens, so the run does not
    // advance behind it.
    run->unschedule(eng::updateSelector(&CGameLayer::myUpdate));
    run->OpenGameMenu(nullptr);
}
