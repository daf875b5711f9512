#pragma once
// The rules of the search by name: what the name box sends, whether an answer names a player to
// show, and the texts of the result line. Names from the server are read bounded to their field.
#include <cstdint>
#include <string>

#include "net/logic/OnlineRecords.h"

namespace SearchRules {

// The name box holds at most this many characters.
constexpr int kNameCharacters = 4;

// The first `characters` UTF-8 characters of text, up to its first zero byte; a character is never
// split (a stray continuation byte counts with the character before it).
std::string cutToCharacters(const std::string& text, int characters);

// What the search sends for the name box's text: its first kNameCharacters characters.
std::string searchedName(const std::string& boxText);

// A player to show: an answer naming somebody (id not 0) other than the player (myId).
bool isHit(const stuOnlinePersonInfo_tag& found, int32_t myId);

// The result line's texts: "Lv" and the level, and the name up to its first zero byte (at most
// the field's 32 bytes).
std::string levelText(const stuOnlinePersonInfo_tag& found);
std::string nameText(const stuOnlinePersonInfo_tag& found);

}  // namespace SearchRules
