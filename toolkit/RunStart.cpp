/*
 * Switches straight to the run, or to the tutorial while its flag is up, clearing and saving that
 * flag on the way.
 */
#include "toolkit/RunStart.h"

#include "core/CCTotalManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/ScreenRegistry.h"

namespace RunStart {

bool runOrTutorial(float fade) {
    CCTotalManager* total = CCTotalManager::shared();
    if (!total->appSave.tutorialPending) return ScreenRegistry::replaceWith(GS_RUN, fade);
    eng::Scene* teach = ScreenRegistry::makeScene(GS_TEACH);
    // The scene is made before the flag is cleared, so a failure here leaves the tutorial pending
    // for the next try.
    if (!teach) return false;
    total->appSave.tutorialPending = 0;
    if (!total->SaveDataData(SAVE_PROFILE)) eng::log("the profile could not be saved as the tutorial starts");
    return ScreenRegistry::replaceWith(teach, fade);
}

}  // namespace RunStart
