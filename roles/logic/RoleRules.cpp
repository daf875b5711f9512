/*
 * Answers what a role card shows and carries out a role's purchase, working directly on the save
 * record passed in. Ownership and remaining trial runs feed canHighlight, and through it
 * showsPreview; cardLook combines the same two facts with the price.
 */
#include "roles/logic/RoleRules.h"

#include "core/logic/OutfitTable.h"

namespace {

bool validRole(int role) { return role >= 0 && role < kRoleCount; }

}  // namespace

int16_t RoleRules::price(int role) { return validRole(role) ? ROLE_PRICES[role] : 0; }

bool RoleRules::isOwned(const stuAppSave_tag& save, int role) { return validRole(role) && save.roleOwned[role] != 0; }

int32_t RoleRules::trialRunsLeft(const stuAppSave_tag& save, int role) {
    // The pointer is null for a role without a trial counter, and a count below zero reads as 0.
    const int32_t* trials = save.trialRunsOf(role);
    return trials && *trials > 0 ? *trials : 0;
}

bool RoleRules::canHighlight(const stuAppSave_tag& save, int role) {
    return isOwned(save, role) || trialRunsLeft(save, role) > 0;
}

RoleRules::CardLook RoleRules::cardLook(const stuAppSave_tag& save, int role, int highlighted) {
    CardLook look;
    look.selectedMark = role == highlighted;
    if (!isOwned(save, role)) {
        look.trialRuns = trialRunsLeft(save, role);
        look.lock = look.trialRuns == 0;
        look.price = price(role) > 0;
    }
    return look;
}

RoleRules::Purchase RoleRules::buy(stuAppSave_tag& save, int role) {
    const int32_t cost = price(role);
    // A role out of range has price 0, so this test also keeps the roleOwned write below inside
    // its array.
    if (cost < 1 || save.diamonds < cost) return Purchase::TooFewDiamonds;
    save.diamonds -= cost;
    save.roleOwned[role] = 1;
    save.currentRole = role;
    return Purchase::Bought;
}

bool RoleRules::showsPreview(const stuAppSave_tag& save, int role) {
    return role >= 1 && role < kRoleCount && !canHighlight(save, role);
}

int16_t RoleRules::previewHead(long n) {
    return n >= 0 && n < kHeadSlots ? OutfitTable::HEAD_SLOT_IDS[n] : static_cast<int16_t>(HEAD_NONE);
}

std::vector<int16_t> RoleRules::cardHeads(const stuAppSave_tag& save, int role, int16_t head) {
    std::vector<int16_t> heads;
    if (!validRole(role)) return heads;
    const stuRoleClothes_tag& clothes = save.roleClothes[role];
    for (int k = 0; k < kHeadSlots; ++k) {
        // Once head is positive, later worn slots are ignored. With head 0 and slot 2 worn, the
        // list is 0 and then slot 2's id; with slot 0 worn, the own head is not listed.
        if (head <= 0 && clothes.headWorn[k]) head = OutfitTable::HEAD_SLOT_IDS[k];
        if (head >= 0 && (heads.empty() || heads.back() != head)) heads.push_back(head);
    }
    return heads;
}
