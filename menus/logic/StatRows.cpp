/*
 * Builds the statistics rows from the save record, labels first and values after, without changing
 * the record.
 */
#include "menus/logic/StatRows.h"

std::array<StatRow, StatRows::kRowCount> StatRows::rows(const stuAppSave_tag& save) {
    std::array<StatRow, kRowCount> out{};
    for (int i = 0; i < kRowCount; ++i) out[size_t(i)].labelTextId = kFirstLabel + unsigned(i);
    for (int i = 0; i < kStatCount; ++i) out[size_t(i)].value = save.stats[i];
    // Widening the first operand makes the whole sum 64-bit.
    out[kRunsRow].value = int64_t(save.quickStartRuns) + save.roleChooseRuns + save.onlineRuns;
    out[kRunsRow + 1].valueTextId = kVersionText;
    out[kRunsRow + 2].valueTextId = kMakerText;
    return out;
}
