#include "app/GameHooks.h"

#include "core/CCTotalManager.h"

void GameHooks::connectProfile(const eng::AppOptions& options) {
    CCTotalManager::shared()->userData.setServerAddress(options.serverHost, options.serverPort);
}

void GameHooks::pauseLiveRun() {}
