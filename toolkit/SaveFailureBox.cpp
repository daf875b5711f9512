/*
 * Turns the pending save notice of the total manager into a message box when the stage allows it.
 * showPending wants a pending notice, no open dialog and a fitting scene; if one is lacking it
 * changes nothing, so it can be called again later. It does not mark the notice itself:
 * messageClosed does that once a box with a save code is closed.
 */
#include "toolkit/SaveFailureBox.h"

#include "core/CCTotalManager.h"
#include "core/SingleTon.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CGameScene.h"
#include "toolkit/DialogMsgType.h"

namespace {

// A box over these would be taken away by the next logo, or steal the touches of the play.
bool sceneLetsItShow(eng::Scene* scene) {
    if (!scene) return false;
    const auto* state = dynamic_cast<const CGameScene*>(scene);
    // A scene of another class has no state number to judge by and lets the box show.
    if (!state) return true;
    switch (state->getState()) {
        case GS_LOGO_PRE:
        case GS_LOGO:
        case GS_RUN:
        case GS_TEACH: return false;
        default: return true;
    }
}

}  // namespace

uint16_t SaveFailureBox::messageFor(SaveFailure reason) {
    switch (reason) {
        case SaveFailure::DiskFull: return MSG_SAVE_DISK_FULL;
        case SaveFailure::ReadOnly: return MSG_SAVE_READ_ONLY;
        case SaveFailure::NotAFile: return MSG_SAVE_NOT_A_FILE;
        case SaveFailure::Other: break;
    }
    // Other lands here, and so would a value outside the four reasons.
    return MSG_SAVE_FAILED;
}

bool SaveFailureBox::showPending() {
    if (!SingleTon<CCTotalManager>::exists()) return false;  // no profile, nothing written yet
    SaveFailureNotice& notice = CCTotalManager::shared()->saveNotice;
    if (!notice.pending() || CCLayer_Dialog::IsShow()) return false;
    if (!sceneLetsItShow(eng::Director::shared().getRunningScene())) return false;
    if (!CCLayer_Dialog::ShowDialog(messageFor(notice.reason()))) return false;
    eng::log("the message that progress cannot be saved is shown");
    return true;
}

void SaveFailureBox::messageClosed(uint16_t code) {
    // Closing a box with any other code leaves the notice as it is. The test relies on the save
    // codes 90 to 93 being one unbroken range.
    if (code < MSG_SAVE_DISK_FULL || code > MSG_SAVE_FAILED || !SingleTon<CCTotalManager>::exists()) return;
    CCTotalManager::shared()->saveNotice.markTold();
}
