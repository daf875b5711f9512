/*
 * Checks the fixed-size records of the online protocol against bytes written by hand, so that a
 * change in field order, width or signedness shows up. A table holds one sample per record type
 * behind type-erased functions, and a single loop encodes, decodes and shortens each of them. The
 * remaining tests cover the rules around the records: reserved bytes, text without a terminator,
 * lists whose count does not fit the body, cutting UTF-8, and reading the own side. The match
 * sample comes from sampleMatchBytes, so its field values here must stay in step with that helper.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WireBytes.h"
#include "net/logic/OnlineRecords.h"

namespace {

template <class T>
std::vector<uint8_t> encoded(const T& record) {
    std::vector<uint8_t> out;
    net::WireWriter w(out);
    net::encode(w, record);
    return out;
}

// Every record: its encoding equals the hand-written bytes, decoding the bytes and encoding again
// gives them back, and one byte less decodes nothing and consumes nothing.
struct RecordCase {
    const char* name;
    std::vector<uint8_t> bytes;
    // Yields the encoding of the sample; the record type is hidden in the function so that
    // different records fit in one vector.
    std::function<std::vector<uint8_t>()> encodeSample;
    // Decodes one record from the reader and encodes it into the second argument. On failure it
    // returns false and leaves that argument alone.
    std::function<bool(net::WireReader&, std::vector<uint8_t>&)> roundTrip;
};

// Binds the record type T into the two functions. The sample is captured by copy, so the caller's
// variable may go out of scope before the case runs.
template <class T>
RecordCase recordCase(const char* name, std::vector<uint8_t> bytes, T sample) {
    return RecordCase{name, std::move(bytes), [sample] { return encoded(sample); },
                      [](net::WireReader& r, std::vector<uint8_t>& again) {
                          T out;
                          if (!net::decode(r, out)) return false;
                          again = encoded(out);
                          return true;
                      }};
}

// The samples give neighbouring fields different values where possible, since two equal neighbours
// could be swapped without changing the bytes.
std::vector<RecordCase> recordCases() {
    std::vector<RecordCase> cases;
    stuOnlineReqHead_tag head;
    head.type = 18;
    head.playerId = 1234;
    head.replyType = 17;
    cases.push_back(recordCase("head", WireBytes().i32(18).i32(1234).i32(17), head));

    stuOnlineMatchInfo_tag m;
    m.mySide = 1;
    m.oppId = 77;
    net::setFieldText(m.oppName, "Kat");
    m.oppLevel = 5;
    m.oppRole = 2;
    m.oppWeaponId = 301;
    // A negative value checks that the sign survives the trip.
    m.oppHeadGearId = -2;
    m.state = 3;
    m.deadline = 1000;
    m.result = 0;
    // Four different scores tell the halves apart. They are set in the order of play: side 0 runs,
    // side 1 replays, side 1 runs, side 0 replays.
    m.side0Score1 = 11;
    m.side1Score1 = 22;
    m.side1Score2 = 33;
    m.side0Score2 = 44;
    // Just the first flag is set, so mixing up the two sides would change the bytes.
    m.boxOpened[0] = 1;
    cases.push_back(recordCase("match", sampleMatchBytes(), m));

    stuOnlineRunHead_tag run;
    run.playerId = 9;
    run.role = 1;
    // The value is 65538, too large for 16 bits; a field cut to that width would come back as 2.
    run.weaponId = 0x10002;
    run.headGearId = -1;
    run.score = 5000;
    run.stage = 3;
    cases.push_back(recordCase("runHead", WireBytes().i32(9).i32(1).i32(0x10002).i32(-1).i32(5000).i32(3), run));

    stuOnlinePersonInfo_tag person;
    person.playerId = 5;
    person.level = 25;
    net::setFieldText(person.name, "Momo");
    cases.push_back(recordCase("person", WireBytes().i32(5).i32(25).text("Momo", 32), person));

    stuOnlineRankItem_tag rank;
    rank.playerId = 6;
    rank.leftValue = 1;
    rank.rightValue = -7;
    net::setFieldText(rank.name, "Ro");
    cases.push_back(recordCase("rank", WireBytes().i32(6).i32(1).i32(-7).text("Ro", 32), rank));

    stuOnlineMail_tag mail;
    mail.fromId = 8;
    net::setFieldText(mail.fromName, "Al");
    net::setFieldText(mail.text, "hi there");
    cases.push_back(recordCase("mail", WireBytes().i32(8).text("Al", 32).text("hi there", 256), mail));

    stuOnlineBoxReward_tag box;
    box.gold = 100;
    box.diamonds = 1;
    box.kind = 2;
    cases.push_back(recordCase("box", WireBytes().i32(100).i32(1).i32(2), box));

    stuOnlineMapInfo_tag map;
    map.mapId = 131;
    map.overlayOn = 1;
    map.overlayHeight = -1;
    map.itemKind = 24;
    map.itemValue = 3;
    map.itemX = 40;
    map.itemY = 120;
    map.enemyCode = 151;
    // The spare field takes up its four bytes on the wire like the others, which brings the record
    // to 11 fields and 44 bytes.
    map.spare = 0;
    map.enemyX = 60;
    map.enemyY = -1;
    cases.push_back(recordCase(
        "mapInfo", WireBytes().i32(131).i32(1).i32(-1).i32(24).i32(3).i32(40).i32(120).i32(151).i32(0).i32(60).i32(-1),
        map));

    stuOnlineStateNode_tag node;
    node.state = 4;
    node.distance = 1500;
    node.tick = 912;
    cases.push_back(recordCase("stateNode", WireBytes().i32(4).i32(1500).i32(912), node));
    return cases;
}

TEST(OnlineRecords, EachRecordMatchesItsBytes) {
    for (const RecordCase& c : recordCases()) {
        SCOPED_TRACE(c.name);
        // Checks the encoder alone against the hand-written bytes; without this, matching mistakes
        // in encoder and decoder would cancel out in the round trip.
        EXPECT_EQ(c.encodeSample(), c.bytes);

        std::vector<uint8_t> again;
        net::WireReader whole(c.bytes);
        ASSERT_TRUE(c.roundTrip(whole, again));
        EXPECT_EQ(again, c.bytes);
        // Nothing may be left over, or the next record in a list would start at the wrong offset.
        EXPECT_EQ(whole.remaining(), 0u);

        // The reader is told of one byte less than the record needs; a stateNode of 12 bytes is
        // offered as 11.
        net::WireReader shortOne(c.bytes.data(), c.bytes.size() - 1);
        EXPECT_FALSE(c.roundTrip(shortOne, again));
        // A failed decode must leave the position where it was, not somewhere inside the record.
        EXPECT_EQ(shortOne.position(), 0u);
    }
}

TEST(OnlineRecords, MatchReservedBytesAreIgnoredAndWrittenAsZero) {
    std::vector<uint8_t> bytes = sampleMatchBytes();
    // These offsets are the gap after the one-byte side and two bytes near the end of the 88-byte
    // record. Junk there must neither fail the decode nor come back out.
    for (size_t at : {1u, 2u, 3u, 82u, 87u}) bytes[at] = 0xEE;
    stuOnlineMatchInfo_tag m;
    net::WireReader r(bytes);
    ASSERT_TRUE(net::decode(r, m));
    EXPECT_EQ(encoded(m), sampleMatchBytes());
}

TEST(OnlineRecords, UnterminatedNamesReadAsTheirWidth) {
    // All 32 bytes are text and no zero follows, so reading the name up to a terminator would run
    // past the field.
    std::vector<uint8_t> bytes = WireBytes().i32(1).i32(2).fill(32, 'x');
    stuOnlinePersonInfo_tag p;
    net::WireReader r(bytes);
    ASSERT_TRUE(net::decode(r, p));
    EXPECT_EQ(net::fieldText(p.name), std::string(32, 'x'));

    std::vector<uint8_t> mailBytes = WireBytes().i32(1).fill(32, 'n').fill(256, 't');
    stuOnlineMail_tag mail;
    net::WireReader rm(mailBytes);
    ASSERT_TRUE(net::decode(rm, mail));
    EXPECT_EQ(net::fieldText(mail.fromName).size(), 32u);
    EXPECT_EQ(net::fieldText(mail.text).size(), 256u);
}

// decodeList returns whether the full count was read and keeps the complete records it found
// either way.
TEST(OnlineRecords, DecodeListKeepsWholeRecordsOnly) {
    struct Case {
        int32_t count;
        size_t bodyBytes;
        size_t kept;
        bool whole;
    };
    // A state node takes 12 bytes: 24 bytes hold two, 36 hold three, and 23 hold one with 11 bytes
    // left that do not count.
    const Case cases[] = {
        {0, 0, 0, true},           {2, 24, 2, true}, {3, 24, 2, false},  // a count above the body
        {2, 23, 1, false},                                               // a record cut short
        {-1, 24, 0, false},                                              // a negative count
        {INT32_MAX, 36, 3, false},                                       // no huge allocation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<uint8_t> body(c.bodyBytes, 7);
        net::WireReader r(body);
        // Starting with five entries shows that decodeList replaces old contents; with a count of
        // 0 or -1 the list must end up empty.
        std::vector<stuOnlineStateNode_tag> list(5);
        EXPECT_EQ(net::decodeList(r, c.count, list), c.whole);
        EXPECT_EQ(list.size(), c.kept);
    }
}

TEST(OnlineRecords, CutUtf8KeepsWholeCharacters) {
    const std::string ni = "\xE4\xBD\xA0";  // one three-byte character
    struct Case {
        std::string text;
        size_t limit;
        std::string expected;
    };
    // A limit that falls inside a character moves back to its start. Two three-byte characters
    // with limit 5 keep 3 bytes, and with limit 2 nothing fits. In the 32-byte case 31 letters
    // leave one byte, too little for the next character, so the result is 31 long.
    const Case cases[] = {
        {"abc", 5, "abc"},
        {"abcdef", 3, "abc"},
        {ni + ni, 6, ni + ni},
        {ni + ni, 5, ni},
        {ni + ni, 4, ni},
        {ni + ni, 3, ni},
        {ni + ni, 2, ""},
        {"a" + ni, 3, "a"},
        {std::string(31, 'a') + ni, 32, std::string(31, 'a')},
        {"\xC3\xA9\xC3\xA9", 3, "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.limit));
        EXPECT_EQ(net::cutUtf8(c.text, c.limit), c.expected);
    }
}

TEST(OnlineRecords, OwnSideReadsAnyNonZeroAsSideOne) {
    stuOnlineMatchInfo_tag m;
    for (int side : {0, 1, 2, 255}) {
        // The side is a raw byte from the wire, so 2 and 255 can arrive; ownSide has to give 0 or
        // 1, and the tests use that value as an index into per-side pairs such as boxOpened.
        m.mySide = static_cast<uint8_t>(side);
        EXPECT_EQ(net::ownSide(m), side == 0 ? 0 : 1);
    }
}

}  // namespace
