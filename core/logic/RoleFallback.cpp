/*
 * Checks the current role against ownership and trial runs and resets it when neither allows it.
 * startRun spends a trial if it can and otherwise leaves the decision to apply.
 */
#include "core/logic/RoleFallback.h"

namespace {

bool isOwned(const stuAppSave_tag& s, int role) { return role >= 0 && role < kRoleCount && s.roleOwned[role] != 0; }

}  // namespace

bool RoleFallback::isPlayable(const stuAppSave_tag& s, int role) {
    if (role == ROLE_MONKEY || role == ROLE_PIG) return true;
    // Leaves only roles 2 and 3, for which trialRunsOf is never null.
    if (role != ROLE_MONK && role != ROLE_BONE_DEMON) return false;
    return isOwned(s, role) || *s.trialRunsOf(role) > 0;
}

bool RoleFallback::apply(stuAppSave_tag& s) {
    if (isPlayable(s, s.currentRole)) return false;
    s.currentRole = ROLE_MONKEY;
    s.weaponId = 0;
    s.headGearId = 0;
    return true;
}

bool RoleFallback::startRun(stuAppSave_tag& s) {
    int32_t* trials = s.trialRunsOf(s.currentRole);
    if (trials && !isOwned(s, s.currentRole) && *trials > 0) {
        --*trials;
        return true;
    }
    return apply(s);
}
