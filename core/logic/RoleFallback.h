#pragma once
// Which role a run may be played with. Roles 0 and 1 are always playable; roles 2 and 3 only
// while owned or with trial runs left. A role that cannot be played falls back to role 0 with
// weapon and headgear ids 0. Callers save the record when a function reports a change.
#include "core/logic/ProfileRecords.h"

class RoleFallback {
public:
    static bool isPlayable(const stuAppSave_tag& save, int role);
    // The fallback of the role pages and the duel screen: true when the record was changed.
    static bool apply(stuAppSave_tag& save);
    // When a run is created: an unowned role 2 or 3 with trial runs left spends one; one with
    // none falls back to role 0. True when the record was changed.
    static bool startRun(stuAppSave_tag& save);
};
