#pragma once
// The rules of the stages on the role and stage page: what each stage costs in gold, the
// purchase, and whether the current stage may be run.
#include <cstdint>

#include "core/logic/ProfileRecords.h"

namespace StageRules {

// Gold, by stage; stage 0 is never sold.
constexpr int16_t STAGE_PRICES[kStageCount] = {0, 5000, 5000, 5000};

// The price of a stage; 0 for a stage outside 0..3.
int16_t price(int stage);
bool isOwned(const stuAppSave_tag& save, int stage);
// Go starts a run only on an owned current stage; a locked one shows the locked notice.
bool canRunCurrent(const stuAppSave_tag& save);

enum class Purchase { Bought, TooLittleGold, NotForSale };
// Buys a stage: with enough gold it is paid, the stage is owned and current. The caller saves the
// record. A stage outside 0..3 is not for sale.
Purchase buy(stuAppSave_tag& save, int stage);

}  // namespace StageRules
