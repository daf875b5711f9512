/*
 * Forwards the client's calls to the static waiting layer and dialog, adding a range check on the
 * message code.
 */
#include "toolkit/OnlineUiLayers.h"

#include <cstdint>
#include <limits>

#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCLayer_Wait.h"

void OnlineUiLayers::showWait() { CCLayer_Wait::ShowWait(); }

void OnlineUiLayers::hideWait() { CCLayer_Wait::HideWait(); }

bool OnlineUiLayers::showMessage(int code) {
    // A code outside 0..65535 would wrap in the cast and show another message: 65536 would become
    // 0, MSG_NET_ERROR.
    if (code < 0 || code > std::numeric_limits<uint16_t>::max()) return false;
    return CCLayer_Dialog::ShowDialog(static_cast<uint16_t>(code));
}

bool OnlineUiLayers::isMessageOpen() const { return CCLayer_Dialog::IsShow(); }
