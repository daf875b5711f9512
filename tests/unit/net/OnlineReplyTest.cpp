/*
 * Checks how whole reply bodies are decoded and encoded, from the leading 32-bit type to the lists
 * at the end. Well-formed bodies are decoded, inspected, encoded again and then cut just below
 * their fixed part. Two outcomes are kept apart throughout: a body too short for its type is
 * refused with a status, while a list that is too short still gives Ok, with the records that fit
 * and complete set to false. The small byte helpers here and sampleMatchBytes supply the records
 * used in both tables.
 */
#include <gtest/gtest.h>

#include "WireBytes.h"
#include "net/logic/OnlineReply.h"

namespace {

// A person takes 40 bytes: id, level (3 here) and a 32-byte name.
std::vector<uint8_t> personBytes(int32_t id, const std::string& name) {
    return WireBytes().i32(id).i32(3).text(name, 32);
}
// A rank entry takes 44 bytes: three numbers and a 32-byte name.
std::vector<uint8_t> rankBytes(int32_t id) { return WireBytes().i32(id).i32(1).i32(2).text("r", 32); }
// A map segment takes 44 bytes: the id and ten further fields, all zero here.
std::vector<uint8_t> mapBytes(int32_t id) { return WireBytes().i32(id).zeros(40); }

// Every reply type, well formed: the fields land where they belong, the encoder writes the same
// bytes back, and the fixed part minus one byte decodes as Short with nothing stored.
struct WellFormed {
    const char* name;
    std::vector<uint8_t> bytes;
    // Bytes that must be present before the reply is accepted, counting the type and the first
    // list count but no list entries. Login needs 4 + 4 + 32 + 4 = 44.
    size_t fixed;
    // Looks at the decoded reply; it runs before the reply is encoded again.
    std::function<void(const OnlineReply&)> check;
};

// In the run case the second number, 136, is the length of everything after the type: the whole
// body has 36 + 88 + 4 + 12 = 140 bytes. The encoder has to work it out again for the bytes to
// match. The server time of 0xF0000000 would turn negative in a signed field.
std::vector<WellFormed> wellFormed() {
    return {
        {"name", WireBytes().i32(1).i32(0).text("Bob", 32), 40,
         [](const OnlineReply& r) { EXPECT_EQ(net::fieldText(r.name), "Bob"); }},
        {"run saved", WireBytes().i32(2).i32(5000).bytes(sampleMatchBytes()), 96,
         [](const OnlineReply& r) {
             EXPECT_EQ(r.serverTime, 5000);
             EXPECT_EQ(r.match.oppId, 77);
             EXPECT_EQ(r.match.oppHeadGearId, -2);
         }},
        {"run",
         WireBytes()
             .i32(3)
             .i32(36 + 88 + 12)
             .i32(9)
             .i32(1)
             .i32(2)
             .i32(3)
             .i32(4)
             .i32(2)
             .i32(2)
             .bytes(mapBytes(130))
             .bytes(mapBytes(121))
             .i32(1)
             .i32(4)
             .i32(50)
             .i32(60),
         36,
         [](const OnlineReply& r) {
             EXPECT_EQ(r.runHead.role, 1);
             EXPECT_EQ(r.runHead.stage, 2);
             ASSERT_EQ(r.mapInfos.size(), 2u);
             // Looking at the second segment shows that the list advances by a full record each
             // time.
             EXPECT_EQ(r.mapInfos[1].mapId, 121);
             ASSERT_EQ(r.stateNodes.size(), 1u);
             EXPECT_EQ(r.stateNodes[0].tick, 60);
             // Set when the lists arrived as announced; the table of lying counts below expects
             // false.
             EXPECT_TRUE(r.complete);
         }},
        {"friend added", WireBytes().i32(4).i32(2).bytes(personBytes(5, "A")).bytes(personBytes(6, "B")), 8,
         [](const OnlineReply& r) {
             ASSERT_EQ(r.persons.size(), 2u);
             EXPECT_EQ(r.persons[1].playerId, 6);
         }},
        {"friend deleted", WireBytes().i32(5).i32(0), 8, [](const OnlineReply& r) { EXPECT_TRUE(r.persons.empty()); }},
        {"server time is unsigned", WireBytes().i32(6).i32(0xF0000000u), 8,
         [](const OnlineReply& r) { EXPECT_EQ(r.serverClock, 0xF0000000u); }},
        {"login", WireBytes().i32(7).i32(1001).text("P1001", 32).i32(1).bytes(personBytes(5, "A")), 44,
         [](const OnlineReply& r) {
             EXPECT_EQ(r.playerId, 1001);
             EXPECT_EQ(net::fieldText(r.name), "P1001");
             EXPECT_EQ(r.persons.size(), 1u);
         }},
        {"quick match", WireBytes().i32(8).i32(7).bytes(sampleMatchBytes()), 96,
         [](const OnlineReply& r) { EXPECT_EQ(r.match.state, 3); }},
        {"match list", WireBytes().i32(9).i32(8).i32(2).bytes(sampleMatchBytes()).bytes(sampleMatchBytes()), 12,
         [](const OnlineReply& r) {
             EXPECT_EQ(r.serverTime, 8);
             EXPECT_EQ(r.matches.size(), 2u);
         }},
        {"score saved", WireBytes().i32(10).i32(9).bytes(sampleMatchBytes()), 96,
         [](const OnlineReply& r) { EXPECT_EQ(r.match.side0Score2, 44); }},
        {"mail sent", WireBytes().i32(12), 4, [](const OnlineReply&) {}},
        {"mail box", WireBytes().i32(13).i32(1).i32(5).text("Al", 32).text("hey", 256), 8,
         [](const OnlineReply& r) {
             ASSERT_EQ(r.mails.size(), 1u);
             EXPECT_EQ(net::fieldText(r.mails[0].text), "hey");
         }},
        {"notice", WireBytes().i32(14), 4, [](const OnlineReply&) {}},
        {"box opened", WireBytes().i32(15).bytes(sampleMatchBytes()).i32(100).i32(1).i32(2), 104,
         [](const OnlineReply& r) {
             // This reply has no server time, so the match follows the type directly: 4 + 88 + 12
             // for the reward gives the 104 bytes.
             EXPECT_EQ(r.match.boxOpened[0], 1);
             EXPECT_EQ(r.boxReward.gold, 100);
             EXPECT_EQ(r.boxReward.kind, 2);
         }},
        {"rank lists",
         WireBytes().i32(16).i32(1).bytes(rankBytes(1)).i32(0).i32(2).bytes(rankBytes(2)).bytes(rankBytes(3)), 8,
         [](const OnlineReply& r) {
             EXPECT_EQ(r.topRanks.size(), 1u);
             // The empty list in the middle still has its own count on the wire, and the third
             // list is found by reading past it. The fixed size of 8 covers the type and just the
             // first of the three counts.
             EXPECT_EQ(r.totalRanks.size(), 0u);
             ASSERT_EQ(r.friendRanks.size(), 2u);
             EXPECT_EQ(r.friendRanks[1].playerId, 3);
         }},
        {"match player", WireBytes().i32(17).i32(10).bytes(sampleMatchBytes()), 96,
         [](const OnlineReply& r) { EXPECT_EQ(r.serverTime, 10); }},
        {"person", WireBytes().i32(18).bytes(personBytes(9, "Zed")), 44,
         [](const OnlineReply& r) { EXPECT_EQ(r.person.playerId, 9); }},
        {"match started", WireBytes().i32(19).bytes(sampleMatchBytes()), 92,
         [](const OnlineReply& r) { EXPECT_EQ(r.match.oppId, 77); }},
        {"notice 2", WireBytes().i32(20), 4, [](const OnlineReply&) {}},
    };
}

TEST(OnlineReply, WellFormedRepliesOfEveryType) {
    for (const WellFormed& c : wellFormed()) {
        SCOPED_TRACE(c.name);
        OnlineReply reply;
        // Stops the test here on failure, since the checks below would look at a reply that was
        // never filled.
        ASSERT_EQ(net::decodeReply(c.bytes, reply), net::ReplyStatus::Ok);
        c.check(reply);
        EXPECT_EQ(net::replyFixedSize(reply.type), c.fixed);
        // Byte equality also covers fields that the check function does not look at.
        EXPECT_EQ(net::encodeReply(reply), c.bytes);

        // Leaves one byte less than the fixed part: a match reply of 96 bytes is cut to 95, a
        // reply of the bare type to 3.
        std::vector<uint8_t> cut(c.bytes.begin(), c.bytes.begin() + static_cast<long>(c.fixed) - 1);
        OnlineReply shortReply;
        // Three bytes cannot hold the type, so mail sent and the two notices give UnknownType; the
        // longer ones still show their type and give Short.
        EXPECT_EQ(net::decodeReply(cut, shortReply),
                  cut.size() < 4 ? net::ReplyStatus::UnknownType : net::ReplyStatus::Short);
        EXPECT_TRUE(shortReply.persons.empty() && shortReply.mapInfos.empty() && shortReply.matches.empty());
        // The sample match has opponent 77, so a 0 shows that nothing was stored before the
        // refusal.
        EXPECT_EQ(shortReply.match.oppId, 0);
    }
}

TEST(OnlineReply, UnknownTypesAndTinyBodies) {
    // The first three bodies are too small for a type. The others carry numbers with no reply
    // behind them: 0, the gap at 11, 21 just past the last type, and -1. The zeros after some of
    // them show that extra length does not help.
    const std::vector<uint8_t> cases[] = {
        {},
        {1},
        {1, 0, 0},
        WireBytes().i32(0),
        WireBytes().i32(11),
        WireBytes().i32(21).zeros(200),
        WireBytes().i32(-1).zeros(100),
    };
    for (const auto& bytes : cases) {
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(bytes, reply), net::ReplyStatus::UnknownType) << bytes.size();
    }
}

// Hostile counts: the lists keep what the body holds, the count stored is the count kept, and the
// sequential layouts end at the first list that runs past the body.
TEST(OnlineReply, LyingCountsAreClampedToTheBody) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // Expected sizes after decoding, in the order of the comparisons below; the last three are
        // the rank lists.
        size_t persons, matches, mails, maps, nodes, top, total, friends;
        bool complete;
    };
    // In "ranks c1 overruns" four entries are claimed and 92 bytes follow. Two entries of 44 bytes
    // fit, the second read across the next count and most of the next entry, and the remaining 4
    // bytes are dropped. In "run n overruns" one segment fits of three, and the node behind it is
    // not read.
    const Case cases[] = {
        {"friends n above body", WireBytes().i32(4).i32(5).bytes(personBytes(1, "a")).zeros(10), 1, 0, 0, 0, 0, 0, 0, 0,
         false},
        {"friends n negative", WireBytes().i32(5).i32(-3).bytes(personBytes(1, "a")), 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"friends n max", WireBytes().i32(4).i32(INT32_MAX).bytes(personBytes(1, "a")), 1, 0, 0, 0, 0, 0, 0, 0, false},
        {"login n above body", WireBytes().i32(7).i32(1).text("x", 32).i32(9), 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"matches n above body", WireBytes().i32(9).i32(1).i32(3).bytes(sampleMatchBytes()), 0, 1, 0, 0, 0, 0, 0, 0,
         false},
        {"mails min int", WireBytes().i32(13).i32(INT32_MIN), 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"run n overruns: no nodes",
         WireBytes().i32(3).i32(0).zeros(24).i32(3).bytes(mapBytes(1)).i32(1).i32(1).i32(2).i32(3), 0, 0, 0, 1, 0, 0, 0,
         0, false},
        {"run m missing", WireBytes().i32(3).i32(0).zeros(24).i32(1).bytes(mapBytes(1)), 0, 0, 0, 1, 0, 0, 0, 0, false},
        {"run m above body", WireBytes().i32(3).i32(0).zeros(24).i32(0).i32(2).i32(1).i32(1).i32(1), 0, 0, 0, 0, 1, 0,
         0, 0, false},
        {"run n negative", WireBytes().i32(3).i32(0).zeros(24).i32(-2).i32(0), 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"ranks c1 overruns", WireBytes().i32(16).i32(4).bytes(rankBytes(1)).i32(1).bytes(rankBytes(2)), 0, 0, 0, 0, 0,
         2, 0, 0, false},
        {"ranks c3 missing", WireBytes().i32(16).i32(1).bytes(rankBytes(1)).i32(1).bytes(rankBytes(2)), 0, 0, 0, 0, 0,
         1, 1, 0, false},
        {"ranks counts absent", WireBytes().i32(16).i32(0), 0, 0, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineReply r;
        // Still Ok, as the fixed part is there. The shortfall is reported through complete alone,
        // so a caller that needs whole lists has to look at it.
        ASSERT_EQ(net::decodeReply(c.bytes, r), net::ReplyStatus::Ok);
        EXPECT_EQ(r.persons.size(), c.persons);
        EXPECT_EQ(r.matches.size(), c.matches);
        EXPECT_EQ(r.mails.size(), c.mails);
        EXPECT_EQ(r.mapInfos.size(), c.maps);
        EXPECT_EQ(r.stateNodes.size(), c.nodes);
        EXPECT_EQ(r.topRanks.size(), c.top);
        EXPECT_EQ(r.totalRanks.size(), c.total);
        EXPECT_EQ(r.friendRanks.size(), c.friends);
        EXPECT_EQ(r.complete, c.complete);
    }
}

TEST(OnlineReply, ServerTimeTypes) {
    // Runs from 0 to 21, one past the known types at each end, so unknown numbers must give false
    // as well. Type 6 is not in the list although it brings a clock value, which has its own
    // field, serverClock.
    for (int32_t type = 0; type <= 21; ++type)
        EXPECT_EQ(net::replyCarriesServerTime(type), type == 2 || type == 8 || type == 9 || type == 10 || type == 17)
            << type;
}

}  // namespace
