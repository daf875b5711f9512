#pragma once
// Load-time repair of the player's records: every field that selects a row of a table (role,
// stage, level, item levels, task types and steps, login streak) is put back to its new-file value
// when it lies outside its range. This is the one place that checks them; code downstream may
// index its tables with these fields directly.
#include "core/logic/ProfileRecords.h"

class ProfileRepair {
public:
    // True when a field was changed.
    static bool settings(stuAppSet_tag& set);
    static bool save(stuAppSave_tag& save);

    // Number of rows of each task type's ladder; 0 for a type outside 0..14.
    static int ladderRows(int taskType);
};
