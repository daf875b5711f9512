#pragma once
// What the task screen's card of one active task shows: the task's text (10 x (type + 1) + step
// of the string table) and, for the seven types that accumulate over runs, the progress counted so
// far against the target of the slot's ladder row, drawn as "n / target".
#include <cstdint>

#include "core/logic/ProfileRecords.h"

struct TaskCard {
    unsigned textId = 0;  // 0: no text (a slot outside the tables)
    bool showsProgress = false;
    int32_t progress = 0;
    int32_t target = 0;
};

namespace TaskCards {

constexpr int kCardCount = kTaskSlots;

// The text of a task type's ladder row.
constexpr unsigned textId(int32_t type, int32_t step) { return static_cast<unsigned>(10 * (type + 1) + step); }

// The card of a slot. A type outside 0..14 or a step outside its ladder shows no text and no
// progress, so no table is read with it.
TaskCard card(const stuTaskSlot_tag& slot);

}  // namespace TaskCards
