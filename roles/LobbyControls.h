#pragma once
// What the role and stage page adds in the lobby (online mode): the player's name box over the
// highlighted card, and the closed friend panel at the right edge (its tab and the friend button,
// whose picture carries the animated friend figure).
#include <string>

#include "engine/MenuItem.h"

class CCMyEditBox;
namespace eng {
class EditBoxDelegate;
class Node;
}  // namespace eng

namespace LobbyControls {

constexpr int TAG_FRIEND_BUTTON = 500;
constexpr int TAG_FRIEND_TAB = 501;
constexpr int TOUCH_PRIO_NAME_BOX = 0;
constexpr int kNameLength = 4;  // characters

// The name box over role sel's card, showing the name the server gave the player; null when it
// cannot be made.
CCMyEditBox* addNameBox(eng::Node* page, int sel, eng::EditBoxDelegate* delegate);
// The friend tab and button; pressing the button calls open on target. Its menu takes touches at
// `priority`.
void addFriendButton(eng::Node* page, eng::Ref* target, eng::MenuHandler open, int priority);
// Sends a new name for the player to the server (cut to the name field at a character boundary).
// Nothing waits for the answer, which only updates the name kept.
void sendName(const std::string& name);

}  // namespace LobbyControls
