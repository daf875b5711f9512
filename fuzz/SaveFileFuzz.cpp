// The save file "app_save.dat": a record that decodes encodes back to the bytes it came from, and
// after repair every field that selects a table row lies inside its table, repair has nothing
// more to do, and the repaired record survives the file unchanged.
#include <cstring>

#include "FuzzCheck.h"
#include "core/logic/ProfileRecords.h"
#include "core/logic/ProfileRepair.h"

namespace {

bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void checkRepaired(const stuAppSave_tag& s) {
    FUZZ_CHECK(inRange(s.currentRole, 0, kRoleCount - 1));
    FUZZ_CHECK(inRange(s.currentStage, 0, kStageCount - 1));
    FUZZ_CHECK(inRange(s.level, 1, kMaxLevel));
    for (uint16_t lv : s.itemLevel) FUZZ_CHECK(lv <= kMaxItemLevel);
    for (int t = 0; t < kTaskTypes; ++t) FUZZ_CHECK(inRange(s.taskStep[t], 0, ProfileRepair::ladderRows(t)));
    for (int slot = 0; slot < kTaskSlots; ++slot) {
        const stuTaskSlot_tag& task = s.tasks[slot];
        FUZZ_CHECK(inRange(task.type, 0, kTaskTypes - 1));
        FUZZ_CHECK(inRange(task.step, 0, ProfileRepair::ladderRows(task.type) - 1));
        for (int other = 0; other < slot; ++other) FUZZ_CHECK(s.tasks[other].type != task.type);
    }
    FUZZ_CHECK(s.trialRunsOf(0) == nullptr && s.trialRunsOf(1) == nullptr);
    FUZZ_CHECK(s.trialRunsOf(2) == &s.trialRuns[0] && s.trialRunsOf(3) == &s.trialRuns[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stuAppSave_tag save;
    if (!stuAppSave_tag::decode(data, size, save)) {
        FUZZ_CHECK(size < stuAppSave_tag::kSize);
        return 0;
    }
    std::vector<uint8_t> bytes = save.encode();
    FUZZ_CHECK(bytes.size() == stuAppSave_tag::kSize);
    FUZZ_CHECK(std::memcmp(bytes.data(), data, bytes.size()) == 0);

    const bool changed = ProfileRepair::save(save);
    checkRepaired(save);
    FUZZ_CHECK(!ProfileRepair::save(save));
    std::vector<uint8_t> repaired = save.encode();
    FUZZ_CHECK(changed == (repaired != bytes));
    stuAppSave_tag back;
    FUZZ_CHECK(stuAppSave_tag::decode(repaired.data(), repaired.size(), back));
    FUZZ_CHECK(back.encode() == repaired);
    FUZZ_CHECK(!ProfileRepair::save(back));
    return 0;
}
