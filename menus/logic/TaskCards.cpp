/*
 * Turns a task slot into what its card shows, keeping the defaults where the task rules give no
 * row.
 */
#include "menus/logic/TaskCards.h"

#include "run/logic/TaskRules.h"

TaskCard TaskCards::card(const stuTaskSlot_tag& slot) {
    TaskCard c;
    const stuTaskDef_tag* row = TaskRules::row(slot.type, slot.step);
    if (!row) return c;
    c.textId = textId(slot.type, slot.step);
    const int counter = TaskRules::progressIndex(slot.type);
    // The text stays; only the progress is left out.
    if (counter < 0 || counter >= kTaskProgress) return c;
    c.showsProgress = true;
    c.progress = slot.progress[counter];
    c.target = row->target;
    return c;
}
