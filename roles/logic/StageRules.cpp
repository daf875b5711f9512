/*
 * Looks up stage prices and ownership and applies a purchase to the save record, without storing
 * it.
 */
#include "roles/logic/StageRules.h"

namespace {

bool validStage(int stage) { return stage >= 0 && stage < kStageCount; }

}  // namespace

int16_t StageRules::price(int stage) { return validStage(stage) ? STAGE_PRICES[stage] : 0; }

bool StageRules::isOwned(const stuAppSave_tag& save, int stage) {
    return validStage(stage) && save.stageOwned[stage] != 0;
}

bool StageRules::canRunCurrent(const stuAppSave_tag& save) { return isOwned(save, save.currentStage); }

StageRules::Purchase StageRules::buy(stuAppSave_tag& save, int stage) {
    // This must come before the price test: an unknown stage has price 0, which would pass it and
    // index stageOwned out of range.
    if (!validStage(stage)) return Purchase::NotForSale;
    const int32_t cost = price(stage);
    if (save.gold < cost) return Purchase::TooLittleGold;
    save.gold -= cost;
    save.stageOwned[stage] = 1;
    save.currentStage = stage;
    return Purchase::Bought;
}
