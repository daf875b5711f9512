#pragma once
// The sixteen lines of the statistics screen: row i has label text 550 + i and shows a number of
// the save record (the thirteen statistics, then the runs played, counted where they were
// started) or, in its last two rows, a fixed text of the string table.
#include <array>
#include <cstdint>

#include "core/logic/ProfileRecords.h"

struct StatRow {
    unsigned labelTextId = 0;
    unsigned valueTextId = 0;  // non-zero: the value is this text
    int64_t value = 0;         // the number shown as "%d" otherwise
};

namespace StatRows {

constexpr int kRowCount = 16;
constexpr unsigned kFirstLabel = 550;
constexpr int kRunsRow = kStatCount;    // 13
constexpr unsigned kVersionText = 610;  // row 14
constexpr unsigned kMakerText = 600;    // row 15

// The rows as the record holds them now. The runs are summed without overflowing.
std::array<StatRow, kRowCount> rows(const stuAppSave_tag& save);

}  // namespace StatRows
