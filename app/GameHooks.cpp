#include "app/GameHooks.h"

void GameHooks::connectProfile(const eng::AppOptions&) {}

void GameHooks::pauseLiveRun() {}
