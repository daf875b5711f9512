// The mail box's order (newest on top), its rows with one expanded, and when the sender may be
// added as a friend.
#include <gtest/gtest.h>

#include <vector>

#include "online/logic/MailBoxRules.h"

using namespace MailBoxRules;

namespace {

// Tops and messages run by row from the top down, and expanded is a row number as well, not a
// message number; -1 leaves every row closed.
struct LayoutCase {
    const char* name;
    int count;
    int expanded;
    float contentHeight;
    std::vector<float> tops;
    std::vector<int> messages;
    float openingOffset;
};

TEST(MailBoxRulesTest, TheNewestMessageStandsOnTop) {
    // A closed row takes 130 points and an expanded one 230, with tops measured up from the
    // content's bottom. With three messages and row 2 open, that row's top is 230 and the rows
    // above it move up to 360 and 490; with row 0 open, the lower two stay at 260 and 130.
    const LayoutCase cases[] = {
        {"no message", 0, -1, 0, {}, {}, 290},
        {"one", 1, -1, 130, {130}, {0}, 160},
        {"one expanded", 1, 0, 230, {230}, {0}, 160},
        {"three", 3, -1, 390, {390, 260, 130}, {2, 1, 0}, -100},
        {"three, the top expanded", 3, 0, 490, {490, 260, 130}, {2, 1, 0}, -100},
        {"three, the bottom expanded", 3, 2, 490, {490, 360, 230}, {2, 1, 0}, -100},
        {"three, a row past the list", 3, 5, 390, {390, 260, 130}, {2, 1, 0}, -100},
        {"a negative count", -1, 0, 0, {}, {}, 290},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ListLayout layout = listLayout(c.count, c.expanded);
        EXPECT_FLOAT_EQ(layout.contentHeight, c.contentHeight);
        // Asserted, since the loop below indexes the rows by the expected count.
        ASSERT_EQ(layout.rows.size(), c.tops.size());
        for (size_t i = 0; i < c.tops.size(); ++i) {
            const Row& row = layout.rows[i];
            EXPECT_EQ(row.position, static_cast<int>(i));
            EXPECT_FLOAT_EQ(row.top, c.tops[i]);
            EXPECT_EQ(row.message, c.messages[i]);
            EXPECT_EQ(row.message, messageOfRow(static_cast<int>(i), c.count));
            EXPECT_EQ(row.expanded, static_cast<int>(i) == c.expanded);
            EXPECT_FLOAT_EQ(row.height, row.expanded ? 210 : 110);
        }
        // Takes the count alone, so an expanded row does not change it: 290 - 3 * 130 = -100.
        EXPECT_FLOAT_EQ(openingOffsetY(c.count), c.openingOffset);
    }
    // An open row makes the content 100 points taller, so the offset drops by 100, but only once:
    // with the flag set it stays.
    EXPECT_FLOAT_EQ(expandedOffsetY(-100, false), -200);
    EXPECT_FLOAT_EQ(expandedOffsetY(-200, true), -200);
}

// Buttons are numbered from 500 by message, so of three messages 502 is the last, and 499 and 503
// fall just outside.
TEST(MailBoxRulesTest, AButtonMeansItsMessageOnlyInsideTheList) {
    EXPECT_EQ(messageOfButton(500, 1), 0);
    EXPECT_EQ(messageOfButton(502, 3), 2);
    EXPECT_EQ(messageOfButton(503, 3), -1);
    EXPECT_EQ(messageOfButton(499, 3), -1);
}

stuOnlinePersonInfo_tag person(int32_t id) {
    stuOnlinePersonInfo_tag p;
    p.playerId = id;
    return p;
}

TEST(MailBoxRulesTest, AddFriendIsOfferedOnlyForAnotherPlayerWhoIsNotAFriendYet) {
    const std::vector<stuOnlinePersonInfo_tag> friends = {person(1002), person(1005)};
    struct Case {
        const char* name;
        int32_t sender;
        std::vector<stuOnlinePersonInfo_tag> friends;
        bool offered;
    };
    const Case cases[] = {
        {"a stranger", 1003, friends, true}, {"a friend", 1005, friends, false},  {"no friends at all", 1005, {}, true},
        {"oneself", 1001, friends, false},   {"no sender id", 0, friends, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(offersAddFriend(c.sender, 1001, c.friends), c.offered) << c.name;
        // Oneself and sender 0 are refused without being friends, so this is not simply the
        // opposite of the check above.
        EXPECT_EQ(isFriend(c.sender, c.friends), c.name == std::string("a friend")) << c.name;
    }
}

}  // namespace
