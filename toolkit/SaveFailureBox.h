#pragma once
// The message box that tells the player, once per launch, that progress cannot be saved and why
// (the first failure in the profile's saveNotice). It waits while the running scene is one that
// moves on by itself or is being played (the logos, a run, the tutorial) and while another
// message box is open; the profile asks at every failed write and each game-state scene asks
// when it has come on stage. The player has been told when they touch the box away; a box that
// left with its scene untouched is shown again on the next screen that lets it.
#include <cstdint>

#include "core/logic/SaveFailureNotice.h"

namespace SaveFailureBox {
// The message code that tells the reason.
uint16_t messageFor(SaveFailure reason);
// Shows the waiting notice when the running scene lets it; true when it was shown now.
bool showPending();
// The player touched message code away (the message box calls it).
void messageClosed(uint16_t code);
}  // namespace SaveFailureBox
