#pragma once
// The role and stage page's price question: buying a role for diamonds, a stage for gold, and the
// "too little" question that leads to the shop. One dialog at a time stands on the page, on a
// board of its own and above the stage cards, so that nothing of the page shows between its
// buttons and its dim covers the carousel too.
#include "engine/MenuItem.h"
#include "roles/logic/StageCarousel.h"

namespace eng {
class Node;
}

namespace RolePriceDialog {

constexpr int kTag = 6;
// Above the stage cards, whose depth rises to kZFactor at the front.
constexpr int kZ = static_cast<int>(StageCarousel::kZFactor) + 10;

// Opens the question of `kind` (DLG_*) about `value` on the page; its confirm calls handler on
// target. Nothing when the dialog cannot be made.
void open(eng::Node* page, eng::Ref* target, eng::MenuHandler handler, int kind, int value);
// Takes the question off the page.
void close(eng::Node* page);

}  // namespace RolePriceDialog
