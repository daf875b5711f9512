#pragma once
// What start-up and the background handler do to the parts built on the framework: connect the
// profile's server client to its settings and screens, and pause a live run.
#include "app/GameOptions.h"

namespace GameHooks {
// Server address from the options, the client's profile and message-box seams.
void connectProfile(const GameOptions& options);
// The profile's failed writes show the player the save-failure message box (once per launch).
void connectSaveNotice();
// Pauses a live, active run behind its pause screen (nothing when no run is live).
void pauseLiveRun();
}  // namespace GameHooks
