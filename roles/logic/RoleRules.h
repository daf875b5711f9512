#pragma once
// The rules of the role cards on the role and stage page: what each role costs in diamonds, which
// roles may be highlighted (owned, or roles 2 and 3 while they have trial runs left), what a card
// shows, the purchase, and the headgear a locked role is shown in.
#include <cstdint>
#include <vector>

#include "core/logic/ProfileRecords.h"

namespace RoleRules {

// Diamonds, by role; role 0 is never sold.
constexpr int16_t ROLE_PRICES[kRoleCount] = {0, 50, 100, 150};

// The price of a role; 0 for a role outside 0..3.
int16_t price(int role);
bool isOwned(const stuAppSave_tag& save, int role);
// Trial runs left on a role (0 for roles 0 and 1 and roles outside 0..3).
int32_t trialRunsLeft(const stuAppSave_tag& save, int role);
// Pressing the card highlights the role and makes it current (otherwise it asks for its price).
bool canHighlight(const stuAppSave_tag& save, int role);

// What a card carries besides its figure.
struct CardLook {
    bool selectedMark = false;  // the highlighted card's mark
    bool lock = false;          // not owned and not playable on trial
    int32_t trialRuns = 0;      // > 0: the trial-run icon with this count instead of the lock
    bool price = false;         // the price with a diamond: every role not owned but role 0
};
CardLook cardLook(const stuAppSave_tag& save, int role, int highlighted);

enum class Purchase { Bought, TooFewDiamonds };
// Buys a role: with enough diamonds they are paid, the role is owned and current. A role that
// costs nothing (role 0, or outside 0..3) is not sold. The caller saves the record.
Purchase buy(stuAppSave_tag& save, int role);

// The dress-up preview of a locked role on the page: for roles 1 to 3 that are neither owned nor
// playable on trial.
bool showsPreview(const stuAppSave_tag& save, int role);
// Number of choices of the preview's random pick: the seven headgear slots and the own head.
constexpr int kPreviewChoices = kHeadSlots + 1;
// The headgear shown for the pick n (0 .. kPreviewChoices - 1): slot n's item, or 0 (the role's
// own head) for the last choice and anything outside.
int16_t previewHead(long n);

// The headgear ids a card figure is dressed with, in order (0 = the role's own head): given a
// headgear id it shows just that, whatever the role wears; given 0 it shows the role's own head
// and then the first headgear the role wears, if any; given a negative id, only that first worn
// headgear. Repeated dressings with one id are left out (they change nothing); none for a role
// outside 0..3.
std::vector<int16_t> cardHeads(const stuAppSave_tag& save, int role, int16_t head);

}  // namespace RoleRules
