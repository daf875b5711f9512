/*
 * Cuts the typed name to whole characters before it is sent, and turns a found player's record
 * into a yes or no and two texts.
 */
#include "online/logic/SearchRules.h"

namespace SearchRules {

namespace {

// In UTF-8 every byte after a character's first has the top bits 10.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string cutToCharacters(const std::string& text, int characters) {
    const size_t zero = text.find('\0');
    const size_t end = zero == std::string::npos ? text.size() : zero;
    size_t at = 0;
    for (int n = 0; n < characters && at < end; ++n) {
        // Taken without a test, so the loop moves on even when the text starts with a stray
        // continuation byte.
        ++at;  // the character's first byte, then its continuation bytes
        while (at < end && isContinuation(text[at])) ++at;
    }
    return text.substr(0, at);
}

std::string searchedName(const std::string& boxText) { return cutToCharacters(boxText, kNameCharacters); }

bool isHit(const stuOnlinePersonInfo_tag& found, int32_t myId) { return found.playerId != 0 && found.playerId != myId; }

std::string levelText(const stuOnlinePersonInfo_tag& found) { return "Lv" + std::to_string(found.level); }

std::string nameText(const stuOnlinePersonInfo_tag& found) { return net::fieldText(found.name); }

}  // namespace SearchRules
