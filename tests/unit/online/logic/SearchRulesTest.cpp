// The search's rules: what the name box sends, hit and miss, and the result line's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "online/logic/SearchRules.h"

namespace {

// The copy is bounded by the field, so a name of the full field length leaves no room for a
// terminator.
stuOnlinePersonInfo_tag person(int32_t id, int32_t level, const std::string& name) {
    stuOnlinePersonInfo_tag p;
    p.playerId = id;
    p.level = level;
    std::memcpy(p.name, name.data(), std::min(name.size(), sizeof p.name));
    return p;
}

TEST(SearchRules, TheNameBoxSendsItsFirstFourCharactersWhole) {
    struct Case {
        const char* name;
        // A std::string rather than a C string, so that a box can hold a zero byte in its middle.
        std::string box;
        std::string sent;
    };
    // Characters are counted, not bytes: five three-byte characters are cut to four, 12 bytes of
    // 15. Continuation bytes never start a new character, so "a" with two stray ones counts as one
    // and the cut falls after "d". That literal is split because the "b" would otherwise be read
    // as another hex digit of the escape.
    const Case cases[] = {
        {"empty", "", ""},
        {"short", "Ann", "Ann"},
        {"four", "Bess", "Bess"},
        {"longer", "Bessie", "Bess"},
        {"four two-byte characters", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"five three-byte characters", "\xE7\x8E\x8B\xE7\x8E\x8B\xE7\x8E\x8B\xE7\x8E\x8B\xE7\x8E\x8B",
         "\xE7\x8E\x8B\xE7\x8E\x8B\xE7\x8E\x8B\xE7\x8E\x8B"},
        {"a four-byte character last", "ab\xF0\x9F\x98\x80xyz", "ab\xF0\x9F\x98\x80x"},
        {"up to a zero byte", std::string("Al\0ex", 5), "Al"},
        {"a stray continuation byte stays with its character",
         "a\x80\x80"
         "bcde",
         "a\x80\x80"
         "bcd"},
        {"a character cut short at the end", "abc\xE7\x8E", "abc\xE7\x8E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchRules::searchedName(c.box), c.sent);
    }
    // A limit of zero or below gives an empty text.
    EXPECT_EQ(SearchRules::cutToCharacters("abc", 0), "");
    EXPECT_EQ(SearchRules::cutToCharacters("abc", -1), "");
}

TEST(SearchRules, OnlyAnotherPlayerIsAHit) {
    struct Case {
        const char* name;
        int32_t found;
        int32_t me;
        bool hit;
    };
    // A hit needs an id that is neither 0 nor the player's own. Before a login the own id is 0 as
    // well, and a negative id still counts as a player.
    const Case cases[] = {
        {"another player", 7, 3, true},
        {"nobody", 0, 3, false},
        {"oneself", 3, 3, false},
        {"nobody before a login", 0, 0, false},
        {"a player before a login", 7, 0, true},
        {"a negative id", -5, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchRules::isHit(person(c.found, 1, "X"), c.me), c.hit);
    }
}

TEST(SearchRules, TheResultLineReadsTheNameBounded) {
    const std::string full32(32, 'W');
    // All 32 bytes are used, so the read has to stop at the field's end and not at a zero byte.
    EXPECT_EQ(SearchRules::nameText(person(7, 5, full32)), full32);  // no terminator in the field
    EXPECT_EQ(SearchRules::nameText(person(7, 5, "Ben")), "Ben");
    EXPECT_EQ(SearchRules::nameText(person(7, 5, "")), "");
    EXPECT_EQ(SearchRules::nameText(person(7, 5, "%s%n%d")), "%s%n%d");  // shown as it stands
    EXPECT_EQ(SearchRules::levelText(person(7, 5, "Ben")), "Lv5");
    // The lowest level has the longest text, a sign and ten digits, and must come out whole.
    EXPECT_EQ(SearchRules::levelText(person(7, INT32_MIN, "Ben")), "Lv-2147483648");
}

}  // namespace
