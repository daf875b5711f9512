#pragma once
// The role cards of the role and stage page, one for each role in a row: a base under each (the
// wardrobe button under the highlighted role, a plain plate under the others), a frame that is
// pressed to pick the role, the marks the card's look asks for (selected, lock, trial runs), the
// price of a role not yet bought, and the figure standing in the card.
#include "engine/Geometry.h"
#include "engine/MenuItem.h"

class CCSpineNode;
namespace eng {
class Node;
}

namespace RoleCardParts {

const eng::Size kFrameSize(170, 142);
constexpr float kFrameY = 300;
constexpr int kCardZ = 1;  // the frames, the plain bases and the figures

// The middle of a role's card.
float cardX(int role);

// Puts a role's base, frame and price on the page. The frame's menu item carries the role as its
// tag; pressing it (or the wardrobe base) calls wardrobe on target for the highlighted role `sel`
// and pick for the others. The menus take touches at `priority`.
void addCard(eng::Node* page, int role, int sel, eng::Ref* target, eng::MenuHandler wardrobe, eng::MenuHandler pick,
             int priority);

// The figure standing in a role's card, running when its role is highlighted, else standing by;
// null when it cannot be made.
CCSpineNode* cardFigure(int role, bool highlighted);
// The figure of a locked role trying on a headgear, standing by.
CCSpineNode* tryingOnFigure(int role, short head);
// Dresses a figure's head: a headgear id shows that headgear, 0 the role's own head and then the
// first headgear the role wears.
void dress(short role, CCSpineNode* figure, short head);

}  // namespace RoleCardParts
