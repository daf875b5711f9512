// The game server's old state file, which a server imports into its database, and the files it
// refuses; and what a restarted server finds again in the database.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "WireBytes.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/ScratchDir.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/ServerStateFile.h"

namespace fs = std::filesystem;

namespace {

// A path that cannot be opened gives an empty vector, not a failure, so two reads of a missing
// file compare equal.
std::vector<uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A body under a correct header, so that a test reaches the checks behind the checksum.
std::vector<uint8_t> wrap(const std::vector<uint8_t>& body) {
    // The inner call gives zlib's starting value. The sum covers the body alone, so damage to the
    // magic or the version has to be caught by checks of their own.
    uint32_t crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), body.data(), static_cast<uInt>(body.size())));
    WireBytes b;
    for (char c : server_state::kMagic) b.u8(static_cast<uint8_t>(c));
    return b.i32(server_state::kVersion).i32(static_cast<int64_t>(body.size())).i32(crc).bytes(body);
}

// One player with no friends or mail, as the file holds it.
WireBytes& player(WireBytes& b, int32_t id, const std::string& name) {
    // The name's length comes first, then its bytes without padding. Of the nine numbers after it
    // the last two are the friend count and the mail count, so a test that needs a friend writes
    // the player by hand.
    b.i32(id).i32(static_cast<int64_t>(name.size())).text(name, name.size());
    return b.i32(1).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
}

// A run that is not there still takes up its full head: a zero flag, the zeroed head, then zero
// map infos and zero state nodes.
WireBytes& emptyRun(WireBytes& b) { return b.u8(0).zeros(net::kRunHeadSize).i32(0).i32(0); }

class ServerStateFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.ok());
        dir = scratch.path();
        path = dir / "state.bin";
    }

    // Goes through the wire encoding both ways. The check is an EXPECT because gtest's ASSERT
    // cannot be used in a function that returns a value; after a failed decode the caller still
    // gets a reply.
    static OnlineReply ask(GameServer& s, OnlineRequest r) {
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(s.handle(net::encodeRequest(r)), reply), net::ReplyStatus::Ok);
        return reply;
    }

    fixtures::ScratchDir scratch{"kwed-server-state"};
    fs::path dir, path;
};

TEST_F(ServerStateFile, RestartedServerFindsItsStateAgain) {
    std::string error;
    int32_t ann = 0, ben = 0;
    std::vector<uint8_t> written;
    OnlineRequest run = net::makeRequest(REQ_UPLOAD_RUN, 0);
    {
        // The clock stands still at 5000, so the match's deadline can be compared exactly after
        // the restart. The block closes this server before the second one opens the same file.
        GameServer first{[] { return int64_t{5000}; }};
        ASSERT_TRUE(first.useStateFile(path.string(), error)) << error;
        ask(first, net::makeRequest(REQ_MATCH_LIST, 999));  // refused: changes nothing
        ann = ask(first, net::makeRequest(REQ_LOGIN, 0)).playerId;
        ben = ask(first, net::makeRequest(REQ_LOGIN, 0)).playerId;
        OnlineRequest name = net::makeRequest(REQ_SET_NAME, ben);
        name.text = "Ben";
        ask(first, name);
        ask(first, net::makeRequest(REQ_ADD_FRIEND, ann, ben));
        OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, ann, ben);
        mail.text = "see you";
        ask(first, mail);
        ask(first, net::makeRequest(REQ_MATCH_PLAYER, ann, ben));
        run.playerId = ann;
        run.runHead = {ben, 2, 301, 402, 777, 3};
        // The -1 values check that negative numbers come back from the database unchanged.
        run.mapInfos = {{101, 1, 2, 24, 5, 6, 7, 150, 0, 9, 10}, {102, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0}};
        run.stateNodes = {{1, 2, 3}};
        ASSERT_EQ(ask(first, run).type, RPL_RUN_SAVED);
        EXPECT_FALSE(first.stateWriteFailed());
        written = readAll(path);
    }
    // No temporary file, and no log once the database is closed, is left beside the state.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    GameServer second{[] { return int64_t{5000}; }};
    ASSERT_TRUE(second.useStateFile(path.string(), error)) << error;
    EXPECT_EQ(second.player(ben).name, "Ben");
    EXPECT_EQ(second.player(ann).friends, std::vector<int32_t>{ben});
    ASSERT_EQ(second.player(ben).mails.size(), 1u);
    EXPECT_EQ(net::fieldText(second.player(ben).mails[0].text), "see you");
    EXPECT_EQ(second.player(ann).bestScore, 777);
    ASSERT_EQ(second.matches().size(), 1u);
    // Ann asked for the match and is side 0; her upload has passed the turn to Ben's side, and the
    // restart must not lose that.
    EXPECT_EQ(second.matches()[0].state, MS_SIDE1_REPLAY);
    EXPECT_EQ(second.matches()[0].deadline, 5000 + GameServer::kTurnSeconds);
    // B downloads A's half from the restarted server, byte for byte.
    OnlineReply replay = ask(second, net::makeRequest(REQ_DOWNLOAD_RUN, ben, ann));
    ASSERT_EQ(replay.type, RPL_RUN);
    OnlineReply sent;
    sent.type = RPL_RUN;
    sent.runHead = run.runHead;
    // An uploaded head starts with the opponent, a downloaded one with the player who made the
    // run. So the expected head takes Ann's id in place of Ben's.
    sent.runHead.playerId = ann;
    sent.mapInfos = run.mapInfos;
    sent.stateNodes = run.stateNodes;
    // Comparing the encoded bytes covers the head, the map infos and the state nodes at once.
    EXPECT_EQ(net::encodeReply(replay), net::encodeReply(sent));
    // New players do not take old ids; a request that changes nothing leaves the file alone.
    EXPECT_GT(ask(second, net::makeRequest(REQ_LOGIN, 0)).playerId, ben);
    // In write-ahead mode a commit goes to this log first, so comparing the database file alone
    // would miss a write.
    const fs::path log = path.string() + "-wal";
    written = readAll(path);
    const std::vector<uint8_t> logged = readAll(log);
    ask(second, net::makeRequest(REQ_MATCH_LIST, ann));
    EXPECT_EQ(readAll(path), written);
    EXPECT_EQ(readAll(log), logged);
}

TEST_F(ServerStateFile, BrokenFilesAreRefusedAndKept) {
    GameServerModel one;
    one.players[1001].id = 1001;
    one.players[1001].name = "Ann";
    one.nextId = 1002;
    const std::vector<uint8_t> good = server_state::encode(one);
    ASSERT_GT(good.size(), 28u);
    // Flipping one bit makes the byte differ from the good one whatever it was: 0x01 becomes 0x41.
    // An offset past the end throws from at() instead of writing outside the vector.
    auto flipped = [&good](size_t at) {
        std::vector<uint8_t> b = good;
        b.at(at) ^= 0x40;
        return b;
    };
    auto cut = [&good](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n)); };
    WireBytes twoPlayers;
    // A body starts with the next free id and the player count, and ends with the match count. Id
    // 1001 lies below 1100, so the repeated id is the one thing wrong here.
    twoPlayers.i32(1100).i32(2);
    player(twoPlayers, 1001, "Ann");
    player(twoPlayers, 1001, "Bob").i32(0);
    WireBytes longName;
    longName.i32(1100).i32(1);
    // The length field says 33 and 33 bytes follow, so the file is consistent and breaks just the
    // limit on names.
    player(longName, 1001, std::string(33, 'x')).i32(0);
    WireBytes badState;
    badState.i32(1100).i32(2);
    player(badState, 1001, "Ann");
    // After the players come one match, its two sides and the state 7. The zeros and the two
    // absent runs complete the match, so that the reader does not fail for want of bytes.
    player(badState, 1002, "Bob").i32(1).i32(1001).i32(1002).i32(7).zeros(6 * 4).u8(0).u8(0);
    emptyRun(emptyRun(badState));
    WireBytes strangerFriend;
    // Written without player(), which fixes the friend count at 0: here one friend, 4242, follows,
    // then no mail and no matches.
    strangerFriend.i32(1100).i32(1).i32(1001).i32(3).text("Ann", 3).zeros(7 * 4).i32(1).i32(4242).i32(0).i32(0);
    WireBytes idPastNext;
    // The next id equals the id in use. Were it accepted, the next new player would be given 1001
    // too.
    idPastNext.i32(1001).i32(1);
    player(idPastNext, 1001, "Ann").i32(0);
    WireBytes hugeCount;
    // Claims 2147483647 players and then ends, under a header and checksum that are correct.
    hugeCount.i32(1100).i32(0x7fffffff);
    WireBytes trailing;
    trailing.i32(1100).i32(0).i32(0).u8(9);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"cut inside the header", cut(10)},
        {"cut inside the body", cut(good.size() - 1)},
        {"not our magic", flipped(0)},
        {"another version", flipped(8)},
        {"a flipped body byte", flipped(good.size() - 3)},
        {"one id twice", wrap(twoPlayers)},
        {"a name past 32 bytes", wrap(longName)},
        {"a match state of 7", wrap(badState)},
        {"a friend nobody knows", wrap(strangerFriend)},
        {"an id not below the next id", wrap(idPastNext)},
        {"a count past the file", wrap(hugeCount)},
        {"bytes after the end", wrap(trailing)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, c.bytes);
        GameServer s;
        s.addPlayer("Kept in memory");
        std::string error;
        EXPECT_FALSE(s.useStateFile(path.string(), error));
        EXPECT_FALSE(error.empty());
        // Refused means untouched: neither the file nor the server's state changed.
        EXPECT_EQ(readAll(path), c.bytes);
        // A change made after the refusal must stay in memory; a server that had kept the path
        // would write over the refused file here.
        s.addPlayer("Another");
        EXPECT_EQ(readAll(path), c.bytes);
        EXPECT_TRUE(s.hasPlayer(GameServerModel::kFirstPlayerId));
    }
    // The well-formed hand-made file is taken, so the cases above fail for their own fault.
    WireBytes fine;
    // The same player as in the idPastNext case, with 1100 as the next id instead of 1001.
    fine.i32(1100).i32(1);
    player(fine, 1001, "Ann").i32(0);
    writeAll(path, wrap(fine));
    GameServer s;
    std::string error;
    EXPECT_TRUE(s.useStateFile(path.string(), error)) << error;
    EXPECT_EQ(s.player(1001).name, "Ann");
}

// The pid of a child that has come and gone: no process has it now.
pid_t deadPid() {
    const pid_t pid = ::fork();
    // _exit leaves the child at once, without running the test program's exit handlers or flushing
    // its copy of the buffered output.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    // The wait before this matters: until it is reaped, an ended child still holds its pid and
    // would count as existing.
    return pid;
}

TEST_F(ServerStateFile, StaleTemporaryFilesOfKilledServersAreRemoved) {
    const std::string dead = std::to_string(deadPid());
    const std::string deadToo = std::to_string(deadPid());
    const std::string deadAlso = std::to_string(deadPid());
    const std::string deadAsWell = std::to_string(deadPid());
    struct Case {
        std::string name;
        bool removed;
    };
    // To be removed, a name must be the state file's own name, ".tmp." and a plain decimal pid of
    // a dead process, in the same directory. A leading zero, a sign, a tail or a number too large
    // for a pid, such as 99999999999, leaves the file alone.
    const Case files[] = {
        {"state.bin.tmp." + dead, true},
        {"state.bin.tmp." + deadToo, true},
        {"state.bin", false},                                     // the state itself
        {"state.bin.tmp." + std::to_string(::getpid()), false},   // this process is writing it
        {"state.bin.tmp." + std::to_string(::getppid()), false},  // so may a live process
        {"state.bin.tmp." + dead + "x", false},                   // not the pattern
        {"state.bin.tmp.0" + dead, false},
        {"state.bin.tmp.", false},
        {"state.bin.tmp.-" + dead, false},
        {"state.bin.tmp.99999999999", false},
        {"state.bin.tmp" + dead, false},
        {"other.bin.tmp." + dead, false},  // another state file's
        {"app_save.dat.tmp" + dead, false},
        {"sub/state.bin.tmp." + dead, false},  // another directory
    };
    for (const Case& c : files) ASSERT_TRUE(scratch.write(c.name, "partial")) << c.name;
    fs::create_directory(dir / ("state.bin.tmp." + deadAsWell));
    // The link's name matches and its pid is dead, and it points at a regular file, so a check
    // that followed links would take it for a leftover.
    fs::create_symlink(dir / "state.bin", dir / ("state.bin.tmp." + deadAlso));

    std::vector<std::string> removed = server_state::removeStaleTemporaries(path.string());
    // A directory is listed in no fixed order, so both lists are sorted before they are compared.
    std::sort(removed.begin(), removed.end());
    std::vector<std::string> expected;
    for (const Case& c : files) {
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
        if (c.removed) expected.push_back((dir / c.name).string());
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    EXPECT_TRUE(fs::is_directory(dir / ("state.bin.tmp." + deadAsWell))) << "a directory was removed";
    EXPECT_TRUE(fs::is_symlink(dir / ("state.bin.tmp." + deadAlso))) << "a link was removed";
    EXPECT_TRUE(server_state::removeStaleTemporaries((dir / "missing-dir" / "state.bin").string()).empty());
}

}  // namespace
