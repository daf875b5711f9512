#include "core/logic/ProfileRepair.h"

namespace {

constexpr int kLadderRows[kTaskTypes] = {10, 9, 8, 6, 6, 6, 3, 4, 3, 4, 3, 4, 7, 5, 7};

bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool typeUsedByOtherSlot(const stuAppSave_tag& s, int slot, int32_t type) {
    for (int i = 0; i < kTaskSlots; ++i)
        if (i != slot && s.tasks[i].type == type) return true;
    return false;
}

// The row a task of this type is drawn at: the ladder's next row, or 0 once it is complete.
int32_t drawnStep(const stuAppSave_tag& s, int32_t type) {
    int32_t next = s.taskStep[type];
    return next < ProfileRepair::ladderRows(type) ? next : 0;
}

}  // namespace

int ProfileRepair::ladderRows(int taskType) {
    return (taskType >= 0 && taskType < kTaskTypes) ? kLadderRows[taskType] : 0;
}

bool ProfileRepair::settings(stuAppSet_tag& set) {
    bool changed = false;
    if (!inRange(set.loginStreak, 0, kLoginStreakDays - 1)) {
        set.loginStreak = 0;
        changed = true;
    }
    return changed;
}

bool ProfileRepair::save(stuAppSave_tag& s) {
    const stuAppSave_tag fresh = stuAppSave_tag::newFile();
    bool changed = false;

    if (!inRange(s.currentRole, 0, kRoleCount - 1)) {
        // The outfit ids belong to the role, so they go with it.
        s.currentRole = fresh.currentRole;
        s.weaponId = 0;
        s.headGearId = 0;
        changed = true;
    }
    if (!inRange(s.currentStage, 0, kStageCount - 1)) {
        s.currentStage = fresh.currentStage;
        changed = true;
    }
    if (!inRange(s.level, 1, kMaxLevel)) {
        s.level = fresh.level;
        changed = true;
    }
    for (auto& lv : s.itemLevel) {
        if (lv > kMaxItemLevel) {
            lv = 0;
            changed = true;
        }
    }
    // Ladder positions first: the task slots below are drawn from them.
    for (int t = 0; t < kTaskTypes; ++t) {
        if (!inRange(s.taskStep[t], 0, kLadderRows[t])) {
            s.taskStep[t] = 0;
            changed = true;
        }
    }
    for (int slot = 0; slot < kTaskSlots; ++slot) {
        stuTaskSlot_tag& task = s.tasks[slot];
        if (inRange(task.type, 0, kTaskTypes - 1) && !typeUsedByOtherSlot(s, slot, task.type)) {
            if (!inRange(task.step, 0, kLadderRows[task.type] - 1)) {
                task.step = drawnStep(s, task.type);
                changed = true;
            }
            continue;
        }
        // A broken or repeated type: the slot gets its new-file type, or the first type that
        // no other slot holds, as a freshly drawn task.
        int32_t type = fresh.tasks[slot].type;
        for (int32_t t = 0; typeUsedByOtherSlot(s, slot, type) && t < kTaskTypes; ++t) type = t;
        task.type = type;
        task.step = drawnStep(s, type);
        for (auto& p : task.progress) p = 0;
        changed = true;
    }
    return changed;
}
