/*
 * Checks the wire form of online requests against bytes written out by hand. One table pairs
 * requests with their expected messages and drives two tests: encoding must give exactly those
 * bytes, and decoding them must give a request that encodes to the same bytes again. The other
 * tests cover types that are no request, byte strings the decoder must refuse with a given status,
 * and the reply type that belongs to each request type. That reply type also travels inside the
 * message, as the third integer after the request type and the player id.
 */
#include <gtest/gtest.h>

#include "WireBytes.h"
#include "net/logic/OnlineRequest.h"

namespace {

OnlineRequest withText(int32_t type, int32_t player, int32_t target, std::string text) {
    OnlineRequest r = net::makeRequest(type, player, target);
    r.text = std::move(text);
    return r;
}

// A run upload with n map infos and m state nodes. Map ids count up from 100 and the last value of
// a node is its index, so records that are swapped or repeated change the bytes. The opponent, 77,
// goes into the run head, not into the request's target.
OnlineRequest uploadRun(size_t n, size_t m) {
    OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, 42);
    r.runHead = {77, 1, 5, 6, 9000, 2};
    for (size_t i = 0; i < n; ++i) {
        stuOnlineMapInfo_tag info;
        info.mapId = 100 + static_cast<int32_t>(i);
        r.mapInfos.push_back(info);
    }
    for (size_t i = 0; i < m; ++i) r.stateNodes.push_back({3, 10, static_cast<int32_t>(i)});
    return r;
}

// One map info takes 44 bytes: the id and 40 zero bytes. This matches uploadRun only as long as a
// default-constructed info is all zero, because only its mapId is set there.
std::vector<uint8_t> mapBytes(int32_t id) { return WireBytes().i32(id).zeros(40); }

struct EncodeCase {
    const char* name;
    OnlineRequest request;
    std::vector<uint8_t> bytes;
};

std::vector<EncodeCase> encodeCases() {
    // One character of three UTF-8 bytes. After 30 letters it would end at byte 33 of a 32-byte
    // name, so the whole character is dropped and two zeros fill the field.
    const std::string ni = "\xE4\xBD\xA0";
    OnlineRequest login = net::makeRequest(REQ_LOGIN, 0);
    // A login's reply type is 7 as well, so the expected bytes hold 7 twice: the reply type at
    // offset 8, then this level at offset 12.
    login.level = 7;
    login.role = 2;
    login.weaponId = 301;
    login.headGearId = 402;
    OnlineRequest score = net::makeRequest(REQ_UPLOAD_SCORE, 42, 77);
    score.score = 12345;
    // Names and mails fill fixed fields of 32 and 256 bytes, padded with zeros but without a
    // closing zero when full. A search sends its length in bytes instead, so four two-byte
    // characters give 8. The upload's byte count includes its own four bytes: with two maps and no
    // node it is 4 + 24 for the head + 4 + 2 * 44 + 4 = 124. With no map and one node of 12 bytes
    // it is 48. A login reward writes id 0 even though the request names player 42.
    return {
        {"login", login, WireBytes().i32(1).i32(0).i32(7).i32(7).i32(2).i32(301).i32(402)},
        {"set name", withText(REQ_SET_NAME, 42, 0, "Bob"), WireBytes().i32(2).i32(42).i32(1).text("Bob", 32)},
        {"set name cut at 32", withText(REQ_SET_NAME, 42, 0, std::string(40, 'n')),
         WireBytes().i32(2).i32(42).i32(1).fill(32, 'n')},
        {"set name cut before a split character", withText(REQ_SET_NAME, 42, 0, std::string(30, 'n') + ni),
         WireBytes().i32(2).i32(42).i32(1).fill(30, 'n').zeros(2)},
        {"set name up to its zero", withText(REQ_SET_NAME, 42, 0, std::string("ab\0cd", 5)),
         WireBytes().i32(2).i32(42).i32(1).text("ab", 32)},
        {"upload run n2 m0", uploadRun(2, 0),
         WireBytes()
             .i32(3)
             .i32(42)
             .i32(2)
             .i32(124)
             .i32(77)
             .i32(1)
             .i32(5)
             .i32(6)
             .i32(9000)
             .i32(2)
             .i32(2)
             .bytes(mapBytes(100))
             .bytes(mapBytes(101))
             .i32(0)},
        {"upload run n0 m1", uploadRun(0, 1),
         WireBytes()
             .i32(3)
             .i32(42)
             .i32(2)
             .i32(48)
             .i32(77)
             .i32(1)
             .i32(5)
             .i32(6)
             .i32(9000)
             .i32(2)
             .i32(0)
             .i32(1)
             .i32(3)
             .i32(10)
             .i32(0)},
        {"download run", net::makeRequest(REQ_DOWNLOAD_RUN, 42, 77), WireBytes().i32(4).i32(42).i32(3).i32(77)},
        {"add friend", net::makeRequest(REQ_ADD_FRIEND, 42, 9), WireBytes().i32(5).i32(42).i32(4).i32(9)},
        {"delete friend", net::makeRequest(REQ_DELETE_FRIEND, 42, 9), WireBytes().i32(6).i32(42).i32(5).i32(9)},
        {"quick match", net::makeRequest(REQ_QUICK_MATCH, 42), WireBytes().i32(7).i32(42).i32(8)},
        {"send mail", withText(REQ_SEND_MAIL, 42, 9, "hello"),
         WireBytes().i32(9).i32(42).i32(12).i32(9).text("hello", 256)},
        {"send mail of 300 bytes", withText(REQ_SEND_MAIL, 42, 9, std::string(300, 'm')),
         WireBytes().i32(9).i32(42).i32(12).i32(9).fill(256, 'm')},
        {"send empty mail", withText(REQ_SEND_MAIL, 42, 9, ""), WireBytes().i32(9).i32(42).i32(12).i32(9).zeros(256)},
        {"login reward sends id 0", net::makeRequest(REQ_LOGIN_REWARD, 42), WireBytes().i32(11).i32(0).i32(6)},
        {"match list", net::makeRequest(REQ_MATCH_LIST, 42), WireBytes().i32(12).i32(42).i32(9)},
        {"upload score", score, WireBytes().i32(13).i32(42).i32(10).i32(77).i32(12345)},
        {"mail box", net::makeRequest(REQ_MAIL_BOX, 42), WireBytes().i32(15).i32(42).i32(13)},
        {"open box", net::makeRequest(REQ_OPEN_BOX, 42, 77), WireBytes().i32(16).i32(42).i32(15).i32(77)},
        {"rank lists", net::makeRequest(REQ_RANK_LISTS, 42), WireBytes().i32(17).i32(42).i32(16)},
        {"match player", net::makeRequest(REQ_MATCH_PLAYER, 42, 77), WireBytes().i32(18).i32(42).i32(17).i32(77)},
        {"search empty", withText(REQ_SEARCH_NAME, 42, 0, ""), WireBytes().i32(19).i32(42).i32(18).i32(0)},
        {"search four wide characters", withText(REQ_SEARCH_NAME, 42, 0, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"),
         WireBytes().i32(19).i32(42).i32(18).i32(8).text("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 8)},
        {"start match", net::makeRequest(REQ_START_MATCH, 42, 77), WireBytes().i32(20).i32(42).i32(19).i32(77)},
    };
}

TEST(OnlineRequest, EncodesExactBytes) {
    for (const EncodeCase& c : encodeCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(net::encodeRequest(c.request), c.bytes);
    }
}

// 8, 10 and 14 are gaps between the known types, and the others lie outside 1 to 20. An empty
// result is how the encoder says that there is nothing to send.
TEST(OnlineRequest, TypesThatAreNoRequestEncodeNothing) {
    for (int32_t type : {0, 8, 10, 14, 21, -1}) EXPECT_TRUE(net::encodeRequest(net::makeRequest(type, 1)).empty());
}

// Compares encoded bytes, not fields, because encoding loses data: a cut name and the player id of
// a login reward cannot be read back.
TEST(OnlineRequest, DecodeReadsBackWhatWasEncoded) {
    for (const EncodeCase& c : encodeCases()) {
        SCOPED_TRACE(c.name);
        OnlineRequest back;
        ASSERT_EQ(net::decodeRequest(c.bytes, back), net::RequestStatus::Ok);
        EXPECT_EQ(net::encodeRequest(back), c.bytes);
        EXPECT_EQ(back.type, c.request.type);
    }
}

TEST(OnlineRequest, DecodeRefusesWrongSizes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        net::RequestStatus status;
    };
    // 148 bytes: a 12-byte start, then the byte count at offset 12 with the value 136, the run
    // head at 16 and the number of maps at 40.
    std::vector<uint8_t> run = net::encodeRequest(uploadRun(2, 1));
    std::vector<uint8_t> runLyingCount = run;
    // The count now says 137 while 136 bytes are there. Only the low byte changes, as integers are
    // little-endian.
    runLyingCount[12] += 1;
    std::vector<uint8_t> runHugeN = run;
    // These four bytes make the number of maps 0x7FFFFFFF. Multiplied by 44 it no longer fits 32
    // bits, so a size check done in 32 bits could wrap round and accept it.
    runHugeN[40] = 0xFF;
    runHugeN[41] = 0xFF;
    runHugeN[42] = 0xFF;
    runHugeN[43] = 0x7F;
    std::vector<uint8_t> runShort(run.begin(), run.end() - 1);
    // Bytes that are too many are refused just like bytes that are missing. UnknownType is
    // expected for a message whose 12-byte start is complete but whose type is not a request.
    const Case cases[] = {
        {"empty", {}, net::RequestStatus::BadSize},
        {"head cut", WireBytes().i32(7).i32(1), net::RequestStatus::BadSize},
        {"unknown type", WireBytes().i32(14).i32(1).i32(0), net::RequestStatus::UnknownType},
        {"fixed one byte long", WireBytes().i32(7).i32(1).i32(8).u8(0), net::RequestStatus::BadSize},
        {"target missing", WireBytes().i32(18).i32(1).i32(17), net::RequestStatus::BadSize},
        {"search len above body", WireBytes().i32(19).i32(1).i32(18).i32(5).text("abc", 3),
         net::RequestStatus::BadSize},
        {"search negative len", WireBytes().i32(19).i32(1).i32(18).i32(-1), net::RequestStatus::BadSize},
        {"upload lying byte count", runLyingCount, net::RequestStatus::BadSize},
        {"upload huge n", runHugeN, net::RequestStatus::BadSize},
        {"upload cut", runShort, net::RequestStatus::BadSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineRequest out;
        EXPECT_EQ(net::decodeRequest(c.bytes, out), c.status);
    }
}

// A type that is no request maps to 0, the same types the encoder turns into nothing.
TEST(OnlineRequest, ReplyTypeOfEveryRequest) {
    const std::pair<int32_t, int32_t> pairs[] = {
        {1, 7},   {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 8},   {9, 12}, {11, 6}, {12, 9},
        {13, 10}, {15, 13}, {16, 15}, {17, 16}, {18, 17}, {19, 18}, {20, 19}, {8, 0},  {10, 0}, {14, 0},
    };
    for (auto [request, reply] : pairs) EXPECT_EQ(net::replyTypeFor(request), reply) << request;
}

}  // namespace
