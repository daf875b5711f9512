// The game server's database: every request kind is kept across a restart, a request whose commit
// fails keeps nothing, an old state file is imported once, databases it cannot use are refused
// untouched, and players from before keys get theirs.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "WireBytes.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/PlayerKey.h"
#include "net/logic/ServerAddress.h"
#include "tests/fixtures/ScratchDir.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/ServerSchema.h"
#include "tools/kwed-server/ServerStateFile.h"
#include "tools/kwed-server/ServerStore.h"

namespace fs = std::filesystem;

namespace {

// A missing file reads as empty. The refusal test relies on this for its path in a directory that
// does not exist: both reads are empty, and so equal.
std::vector<uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs statements on a database the way another program would; false when any fails.
bool sql(const fs::path& db, const std::string& statements) {
    sqlite3* handle = nullptr;
    // The statements run only when the open succeeded; sqlite3_exec takes several in one string,
    // separated by semicolons, and stops at the first that fails.
    bool ok = sqlite3_open(db.c_str(), &handle) == SQLITE_OK &&
              sqlite3_exec(handle, statements.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Needed after a failed open as well, because SQLite usually hands out a handle then too;
    // closing a null handle does nothing.
    sqlite3_close(handle);
    return ok;
}

// What a server knows of the players up to lastId and of every match, as one comparable value
// (the old state file's encoding, which names every field).
std::vector<uint8_t> snapshot(const GameServer& s, int32_t lastId) {
    // Filled through the server's own accessors, so it shows what the server would answer from,
    // not what the rows hold.
    GameServerModel m;
    for (int32_t id = GameServerModel::kFirstPlayerId; id <= lastId; ++id)
        if (s.hasPlayer(id)) m.players[id] = s.player(id);
    m.matches = s.matches();
    // Derived from lastId, not read from the server, so two snapshots can be equal although the
    // servers' next ids differ. Tests that care about the next id log a new player in.
    m.nextId = lastId + 1;
    return server_state::encode(m);
}

OnlineReply decoded(const std::vector<uint8_t>& bytes) {
    OnlineReply reply;
    EXPECT_EQ(net::decodeReply(bytes, reply), net::ReplyStatus::Ok);
    return reply;
}

class ServerStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.ok());
        dir = scratch.path();
        db = dir / "kwed.db";
    }
    static OnlineReply ask(GameServer& s, const OnlineRequest& r) { return decoded(s.handle(net::encodeRequest(r))); }

    int64_t now = 700000;
    // Reads the fixture's time at each call, so a test that changes now moves the time of servers
    // already running. It captures this, so it must not outlive the fixture.
    std::function<int64_t()> clock = [this] { return now; };
    fixtures::ScratchDir scratch{"kwed-server-store"};
    fs::path dir, db;
};

// Takes the request by value, so a temporary can be passed and a caller's own request stays as it
// was.
OnlineRequest withText(OnlineRequest r, const std::string& text) {
    r.text = text;
    return r;
}

OnlineRequest score(int32_t from, int32_t target, int32_t value) {
    OnlineRequest r = net::makeRequest(REQ_UPLOAD_SCORE, from, target);
    r.score = value;
    return r;
}

// The value goes into the head, the last map info and a state node, so runs of different scores
// differ in all three parts and a mixed-up run shows.
OnlineRequest run(int32_t from, int32_t opponent, int32_t value) {
    OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, from);
    r.runHead = {opponent, 2, 301, 402, value, 3};
    r.mapInfos = {{101, 1, 2, 24, 5, 6, 7, 150, 0, 9, 10}, {102, 0, -1, -1, 0, 0, 0, 0, 0, 0, value}};
    r.stateNodes = {{1, 2, 3}, {4, value, 6}};
    return r;
}

// Each request goes to a server kept in memory and to a server started afresh on the database;
// the two answer alike and know the same before and after every request.
TEST_F(ServerStoreTest, EveryRequestKindIsKeptAcrossARestart) {
    // These ids are not asked for but foreseen: a new database counts from 1001, so the three
    // logins that open the steps make Ann, Ben and Cat, and the login among the last steps makes
    // Dan.
    const int32_t ann = 1001, ben = 1002, cat = 1003, dan = 1004;
    OnlineRequest login = net::makeRequest(REQ_LOGIN, 0);
    // A login that carries an id is for an existing player and brings new looks and a new level;
    // the level of 7 is looked for at the end.
    OnlineRequest dressed = net::makeRequest(REQ_LOGIN, ann);
    dressed.level = 7;
    dressed.role = 2;
    dressed.weaponId = 12;
    dressed.headGearId = 5;
    const std::vector<std::vector<uint8_t>> steps = [&] {
        // The order matters, as steps build on earlier ones. In the duel Ann's run of 777 passes
        // the turn to Ben, who downloads it, scores 500, then starts and uploads his own run of
        // 900. Ann downloads that and scores 800, and then the boxes can be opened. The repeated
        // opening must change nothing.
        std::vector<OnlineRequest> r = {
            login,
            login,
            login,
            dressed,
            net::makeRequest(REQ_LOGIN_REWARD, ann),
            withText(net::makeRequest(REQ_SET_NAME, ben), "Ben"),
            withText(net::makeRequest(REQ_SET_NAME, cat), "Cat \xC3\xA9"),
            net::makeRequest(REQ_ADD_FRIEND, ann, ben),
            net::makeRequest(REQ_ADD_FRIEND, ann, cat),
            net::makeRequest(REQ_ADD_FRIEND, ben, ann),
            net::makeRequest(REQ_DELETE_FRIEND, ann, ben),
            net::makeRequest(REQ_ADD_FRIEND, ann, 4242),  // nobody: no change
            withText(net::makeRequest(REQ_SEND_MAIL, ann, ben), "see you"),
            withText(net::makeRequest(REQ_SEND_MAIL, cat, ben), "and me"),
            net::makeRequest(REQ_MAIL_BOX, ben),
            // A whole duel, the boxes opened.
            net::makeRequest(REQ_MATCH_PLAYER, ann, ben),
            net::makeRequest(REQ_START_MATCH, ann, ben),
            run(ann, ben, 777),
            net::makeRequest(REQ_DOWNLOAD_RUN, ben, ann),
            score(ben, ann, 500),
            net::makeRequest(REQ_START_MATCH, ben, ann),
            run(ben, ann, 900),
            net::makeRequest(REQ_DOWNLOAD_RUN, ann, ben),
            score(ann, ben, 800),
            net::makeRequest(REQ_OPEN_BOX, ann, ben),
            net::makeRequest(REQ_OPEN_BOX, ann, ben),  // once only
            net::makeRequest(REQ_OPEN_BOX, ben, ann),
            // An open match left half-played, and a quick one.
            net::makeRequest(REQ_MATCH_PLAYER, cat, ann),
            run(cat, ann, 300),
            net::makeRequest(REQ_QUICK_MATCH, ben),
            net::makeRequest(REQ_MATCH_LIST, ann),
            net::makeRequest(REQ_RANK_LISTS, ann),
            withText(net::makeRequest(REQ_SEARCH_NAME, ann), "Ben"),
            net::makeRequest(REQ_MATCH_LIST, 999),  // unknown player
            login,
        };
        std::vector<std::vector<uint8_t>> bytes;
        for (const OnlineRequest& q : r) bytes.push_back(net::encodeRequest(q));
        // Twelve bytes that stop short of a full request: both servers must give the same answer
        // to it and keep the same state.
        bytes.push_back(WireBytes().i32(REQ_MATCH_PLAYER).i32(ann).i32(17));  // not a whole request
        return bytes;
    }();

    // This server has no database and lives through all the steps, so it is the measure for the
    // one that restarts.
    GameServer memory{clock};
    std::set<int32_t> kinds;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // Time moves on between steps, so a deadline worked out afresh at loading, instead of read
        // back, would differ from the one in memory.
        now += 60;
        GameServer stored{clock};
        std::string error;
        ASSERT_TRUE(stored.useDatabase(db.string(), error)) << error;
        // Checks what the step before wrote, since this server has just loaded it. The last step
        // has no later turn, so the server opened after the loop checks that one.
        ASSERT_EQ(snapshot(stored, dan), snapshot(memory, dan));
        const std::vector<uint8_t> expected = memory.handle(steps[i]);
        EXPECT_EQ(stored.handle(steps[i]), expected);
        EXPECT_FALSE(stored.stateWriteFailed());
        // The type is the first number on the wire. Collecting it lets the end of the test notice
        // a request kind that has dropped out of the steps.
        net::WireReader r(steps[i]);
        int32_t type = 0;
        if (r.getI32(type)) kinds.insert(type);
    }
    GameServer stored{clock};
    std::string error;
    ASSERT_TRUE(stored.useDatabase(db.string(), error)) << error;
    EXPECT_EQ(snapshot(stored, dan), snapshot(memory, dan));
    EXPECT_EQ(stored.player(ann).level, 7);
    EXPECT_EQ(stored.player(ben).mails.size(), 2u);
    // The finished duel, Cat's half-played match with Ann, and Ben's quick match.
    EXPECT_EQ(stored.matches().size(), 3u);
    // The next new player gets the next id, not an old one.
    EXPECT_EQ(ask(stored, login).playerId, ask(memory, login).playerId);
    for (int32_t type :
         {REQ_LOGIN, REQ_SET_NAME, REQ_UPLOAD_RUN, REQ_DOWNLOAD_RUN, REQ_ADD_FRIEND, REQ_DELETE_FRIEND, REQ_QUICK_MATCH,
          REQ_SEND_MAIL, REQ_LOGIN_REWARD, REQ_MATCH_LIST, REQ_UPLOAD_SCORE, REQ_MAIL_BOX, REQ_OPEN_BOX, REQ_RANK_LISTS,
          REQ_MATCH_PLAYER, REQ_SEARCH_NAME, REQ_START_MATCH})
        EXPECT_TRUE(kinds.count(type)) << "request " << type << " not tried";
}

// A request touches several rows: when its commit fails none of them is kept, in the database or
// in the server's answers, and the client is told.
TEST_F(ServerStoreTest, ARequestWhoseCommitFailsKeepsNothing) {
    int32_t ann = 0, ben = 0;
    {
        GameServer s{clock};
        std::string error;
        ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
        ann = s.addPlayer("Ann");
        ben = s.addPlayer("Ben");
        ASSERT_EQ(ask(s, net::makeRequest(REQ_MATCH_PLAYER, ann, ben)).type, RPL_MATCH_PLAYER);
    }
    // The run's row cannot be written: the player's scores and the match's state, written before
    // it in the same transaction, must go with it.
    ASSERT_TRUE(sql(db, "CREATE TRIGGER no_runs BEFORE INSERT ON runs BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    std::vector<uint8_t> before;
    {
        GameServer s{clock};
        std::string error;
        ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
        before = snapshot(s, ben);
        // Sent through the HTTP entry because the status is part of the answer: a 500 whose body
        // is still a reply the client can decode.
        GameServerAnswer answer = s.handleHttp("POST", net::kServerScriptPath, net::encodeRequest(run(ann, ben, 777)));
        EXPECT_EQ(answer.status, 500);
        EXPECT_EQ(decoded(answer.body).type, RPL_NOTICE);
        EXPECT_TRUE(s.stateWriteFailed());
        EXPECT_EQ(snapshot(s, ben), before) << "the server answers from a change it did not keep";
        EXPECT_EQ(s.player(ann).bestScore, 0);
        // Requests that write no run still go through.
        EXPECT_EQ(ask(s, withText(net::makeRequest(REQ_SET_NAME, ann), "Anna")).type, RPL_NAME);
        // The flag tells of the latest write, not of a failure at some time: the rename was
        // committed, so it is clear again.
        EXPECT_FALSE(s.stateWriteFailed());
    }
    // A new server reads the rows themselves. The rename made after the failure is there, while
    // the score of 777 and the step from MS_SIDE0_NEW are not.
    GameServer s{clock};
    std::string error;
    ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
    EXPECT_EQ(s.player(ann).name, "Anna");
    EXPECT_EQ(s.player(ann).bestScore, 0);
    ASSERT_EQ(s.matches().size(), 1u);
    EXPECT_EQ(s.matches()[0].state, MS_SIDE0_NEW);
    EXPECT_FALSE(s.matches()[0].runs[0].present);
}

TEST_F(ServerStoreTest, AnOldStateFileIsImportedOnce) {
    GameServerModel old;
    GameServerModel::Player ann, ben;
    ann.id = 1001;
    ann.name = "Ann";
    ann.level = 4;
    ann.bestScore = 777;
    // Too large for 32 bits, whose limit is 4294967295, so a total cut short anywhere in the
    // import would show.
    ann.totalScore = 5000000000;
    ann.friends = {1002};
    ben.id = 1002;
    ben.name = "Ben";
    stuOnlineMail_tag mail;
    mail.fromId = 1001;
    net::setFieldText(mail.fromName, "Ann");
    net::setFieldText(mail.text, "see you");
    // The same mail twice: the import must keep two rows and not merge equal ones.
    ben.mails = {mail, mail};
    old.players = {{1001, ann}, {1002, ben}};
    GameServerModel::Match m;
    m.side[0] = 1001;
    m.side[1] = 1002;
    m.state = MS_SIDE1_REPLAY;
    m.deadline = 12345;
    m.side0Score1 = 777;
    m.runs[0].present = true;
    m.runs[0].head = {1001, 2, 301, 402, 777, 3};
    m.runs[0].mapInfos = {{101, 1, 2, 24, 5, 6, 7, 150, 0, 9, 10}};
    m.runs[0].stateNodes = {{1, 2, 3}};
    // Two matches between the same two players, one with a run and one without, so a match cannot
    // be told apart by its sides alone.
    old.matches = {m, m};
    old.matches[1].state = MS_SIDE0_NEW;
    old.matches[1].runs[0] = {};
    // Higher than the last id plus one, which would be 1003. The login after the import must get
    // 1010, so the stored counter has to be carried over, not worked out from the players.
    old.nextId = 1010;
    // The old file lies at the path the server is told to use for its database, so the import has
    // to put the database in its place.
    writeAll(db, server_state::encode(old));
    // What a server killed during an earlier import left.
    const pid_t dead = [] {
        const pid_t pid = ::fork();
        // The child leaves without running the test program's exit handlers. The parent then reaps
        // it, which frees the pid, so that the leftover's name belongs to no running process.
        if (pid == 0) ::_exit(0);
        ::waitpid(pid, nullptr, 0);
        return pid;
    }();
    const fs::path leftover = server_state::temporaryName(db.string(), dead);
    writeAll(leftover, {1, 2, 3});
    // Has to happen before the import, because the check further down allows nothing but the
    // database in this directory.
    EXPECT_EQ(server_state::removeStaleTemporaries(db.string()), std::vector<std::string>{leftover.string()});

    std::vector<std::string> log;
    {
        GameServer s{clock};
        // Set before useDatabase, because the import takes place inside that call and its one line
        // would otherwise be missed.
        s.setLog([&log](const std::string& line) { log.push_back(line); });
        std::string error;
        ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
        GameServerModel seen;
        for (int32_t id : {1001, 1002}) seen.players[id] = s.player(id);
        seen.matches = s.matches();
        // Copied from the old model, so the comparison below says nothing about the next id; the
        // login after it does.
        seen.nextId = old.nextId;
        EXPECT_EQ(server_state::encode(seen), server_state::encode(old));
        EXPECT_EQ(ask(s, net::makeRequest(REQ_LOGIN, 0)).playerId, 1010);
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("imported"), std::string::npos);
    const std::vector<uint8_t> bytes = readAll(db);
    ASSERT_GE(bytes.size(), 16u);
    // An SQLite database starts with these 15 characters and a zero byte, which the comparison
    // leaves out.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 15), "SQLite format 3") << "the old file is not replaced";
    // The import left nothing beside the database; the next start opens it as it is.
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path(), db);
    log.clear();
    GameServer s{clock};
    s.setLog([&log](const std::string& line) { log.push_back(line); });
    std::string error;
    ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
    // No line means no second import. Player 1010, made after the first one, could not be there if
    // the old state had been brought in again.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s.player(1002).mails.size(), 2u);
    EXPECT_TRUE(s.hasPlayer(1010));
}

TEST_F(ServerStoreTest, DatabasesItCannotUseAreRefusedUntouched) {
    {
        GameServer s;
        std::string error;
        ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
        s.addPlayer("Ann");
    }
    const fs::path newer = dir / "newer.db", foreign = dir / "foreign.db", junk = dir / "junk.db",
                   brokenState = dir / "state.bin";
    // Copied after the server has closed, when the write-ahead log is folded back into the
    // database and this one file holds all of it.
    fs::copy_file(db, newer);
    ASSERT_TRUE(sql(newer, "PRAGMA user_version = " + std::to_string(server_schema::kVersion + 1)));
    ASSERT_TRUE(sql(foreign, "CREATE TABLE notes (text TEXT);"));
    writeAll(junk, std::vector<uint8_t>(4096, 'x'));
    std::vector<uint8_t> state = server_state::encode(GameServerModel());
    // The last byte lies in the body, so the header still marks an old state file but the checksum
    // no longer fits. That earns a different message from the junk file, which has no known
    // header.
    state.back() ^= 1;
    writeAll(brokenState, state);
    struct Case {
        fs::path path;
        const char* says;
    };
    const Case cases[] = {
        {newer, "newer than this server's"},
        {foreign, "another program"},
        {junk, "neither a kwed-server database nor an old state file"},
        {brokenState, "old state file not imported"},
        {dir / "no-such-dir" / "kwed.db", "unable to open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const std::vector<uint8_t> bytes = readAll(c.path);
        GameServer s;
        const int32_t kept = s.addPlayer("in memory");
        std::string error;
        EXPECT_FALSE(s.useDatabase(c.path.string(), error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(readAll(c.path), bytes);
        // The server goes on in memory, as it was.
        EXPECT_TRUE(s.hasPlayer(kept));
        // An id other than 0 shows that the server still takes new players after the refusal.
        EXPECT_NE(s.addPlayer("still in memory"), 0);
    }
    // A database another server has open is not shared: the two would write over each other's rows.
    GameServer first, second;
    std::string error;
    ASSERT_TRUE(first.useDatabase(db.string(), error)) << error;
    // Both servers run in this one process, so the hold on the database must also work between two
    // connections of the same process.
    EXPECT_FALSE(second.useDatabase(db.string(), error));
    EXPECT_NE(error.find("another kwed-server holds this database"), std::string::npos) << error;
}

TEST_F(ServerStoreTest, ANewDatabaseIsAtTheSchemaVersionInWalMode) {
    {
        // Works on the store without a server: open makes the database, and load then fills a
        // model from its empty tables.
        ServerStore store;
        std::string error;
        ASSERT_TRUE(store.open(db.string(), error)) << error;
        GameServerModel empty;
        ASSERT_TRUE(store.load(empty, error)) << error;
        EXPECT_TRUE(empty.players.empty());
        EXPECT_EQ(empty.nextId, GameServerModel::kFirstPlayerId);
    }
    sqlite3* handle = nullptr;
    // The store is closed by now. Write-ahead mode is recorded in the database file, so a separate
    // connection that only reads can see it.
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Starts at a value no new database would report, so a call that left it unset could not pass
    // the comparison.
    int version = -1;
    std::string error;
    EXPECT_TRUE(server_schema::version(handle, version, error)) << error;
    EXPECT_EQ(version, server_schema::kVersion);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(st);
    sqlite3_close(handle);
}

// Rows another program put in: each is refused as a whole, with the reason, rather than loaded as
// something else (an id beyond 32 bits would otherwise be cut to another player's id).
TEST_F(ServerStoreTest, RowsThatDoNotHangTogetherAreRefused) {
    {
        GameServer s;
        std::string error;
        ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
        // The rows below name 1001 and 1002 outright, so the ids are checked here.
        ASSERT_EQ(s.addPlayer("Ann"), 1001);
        ASSERT_EQ(s.addPlayer("Bob"), 1002);
    }
    struct Case {
        const char* rows;
        bool loads;
    };
    // 4294968297 is 2^32 + 1001 and 4294968298 is 2^32 + 1002: cut to 32 bits they would pass for
    // Ann and Bob. The rows that load show the right shape, 32 and 256 bytes for a mail's two
    // fields and a blob of 32 for a key hash, so a refused row fails for the value that differs.
    const Case cases[] = {
        {"INSERT INTO friends VALUES (1001, 0, 1002)", true},
        {"INSERT INTO mails VALUES (1001, 0, 1002, zeroblob(32), zeroblob(256))", true},
        {"INSERT INTO friends VALUES (4294968297, 0, 1002)", false},
        {"INSERT INTO friends VALUES (1001, 0, 4294968298)", false},
        {"INSERT INTO friends VALUES (999, 0, 1002)", false},
        {"INSERT INTO mails VALUES (4294968297, 0, 1002, zeroblob(32), zeroblob(256))", false},
        {"INSERT INTO mails VALUES (1001, 0, 4294968298, zeroblob(32), zeroblob(256))", false},
        {"INSERT INTO mails VALUES (1001, 0, 1002, zeroblob(32), zeroblob(10))", false},
        {"UPDATE players SET key_hash = zeroblob(32) WHERE id = 1001", true},
        {"UPDATE players SET key_hash = zeroblob(31) WHERE id = 1001", false},
        {"UPDATE players SET key_hash = 'a key in the clear' WHERE id = 1001", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // A copy for each case, so that the rows of one do not decide the result of the next.
        const fs::path copy = dir / ("rows-" + std::to_string(n++) + ".db");
        fs::copy_file(db, copy);
        ASSERT_TRUE(sql(copy, c.rows));
        ServerStore store;
        GameServerModel model;
        std::string error;
        // Opening must succeed even with broken rows, because it is load that reads and refuses
        // them.
        ASSERT_TRUE(store.open(copy.string(), error)) << error;
        EXPECT_EQ(store.load(model, error), c.loads) << error;
        if (c.loads) {
            EXPECT_EQ(model.players.size(), 2u);
        } else {
            EXPECT_NE(error.find("database rows broken"), std::string::npos) << error;
        }
    }
}

}  // namespace

namespace {

// A request over the server's HTTP entry, with the key when one is given; the status, the reply and
// the key the answer gave.
struct KeyedAnswer {
    int status = 0;
    OnlineReply reply;
    // Stays empty when the answer carried no key, so a caller can tell a login that gave a key
    // from one that did not.
    std::string key;
};

KeyedAnswer overHttp(GameServer& s, const OnlineRequest& r, const std::string& key = "") {
    HttpHeaders headers;
    // Without a key the header is left out altogether, which is how a client that has none yet
    // would ask.
    if (!key.empty()) headers["x-kwed-key"] = key;
    GameServerAnswer a = s.handleHttp("POST", net::kServerScriptPath, net::encodeRequest(r), headers);
    KeyedAnswer out;
    out.status = a.status;
    out.reply = decoded(a.body);
    auto given = a.headers.find(net::kPlayerKeyHeader);
    if (given != a.headers.end()) out.key = given->second;
    return out;
}

}  // namespace

TEST_F(ServerStoreTest, PlayersFromBeforeKeysGetOneAtTheirNextLoginAndNeedItAfterARestart) {
    struct Case {
        const char* what;
        std::function<bool()> make;  // leaves at db an old store holding player 1001
    };
    const Case cases[] = {
        {"a database of the schema before keys",
         [this] {
             {
                 GameServer s{clock};
                 std::string error;
                 // Both halves must hold, as the test asks for player 1001 by number. The block
                 // around this closes the server, so that the statements after it find the
                 // database free.
                 if (!s.useDatabase(db.string(), error) || s.addPlayer("Ann") != 1001) return false;
             }
             // Takes a current database back to version 1: without the column and with the old
             // number, so the next server to open it has to add the column itself.
             return sql(db, "ALTER TABLE players DROP COLUMN key_hash; PRAGMA user_version = 1;");
         }},
        {"an old state file",
         [this] {
             GameServerModel old;
             old.players[1001].id = 1001;
             old.players[1001].name = "Ann";
             old.nextId = 1002;
             writeAll(db, server_state::encode(old));
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case finds nothing to remove, which is no error; the second must not meet the
        // database the first left behind.
        fs::remove(db);
        ASSERT_TRUE(c.make());
        std::string key;
        {
            GameServer s{clock};
            std::string error;
            ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
            EXPECT_EQ(s.player(1001).name, "Ann");
            // An empty hash marks a player who has no key yet, and so may still log in without
            // one.
            EXPECT_TRUE(s.player(1001).keyHash.empty());
            KeyedAnswer login = overHttp(s, net::makeRequest(REQ_LOGIN, 1001));
            ASSERT_EQ(login.reply.playerId, 1001);
            key = login.key;
            ASSERT_TRUE(net::isPlayerKey(key));
        }
        GameServer s{clock};
        std::string error;
        ASSERT_TRUE(s.useDatabase(db.string(), error)) << error;
        EXPECT_EQ(overHttp(s, net::makeRequest(REQ_MAIL_BOX, 1001)).status, 403);
        // A key is handed out once. With its hash stored, a login without the key is refused
        // instead of being given a new one.
        EXPECT_EQ(overHttp(s, net::makeRequest(REQ_LOGIN, 1001)).status, 403);
        EXPECT_EQ(overHttp(s, net::makeRequest(REQ_MAIL_BOX, 1001), key).reply.type, RPL_MAIL_BOX);
        // The database holds the key's hash, never the key.
        const std::vector<uint8_t> bytes = readAll(db);
        // The earlier server wrote the hash, and its closing moved the log into this file, so one
        // file is enough to search. The key is known not to be empty; an empty one would be found
        // at the start.
        EXPECT_EQ(std::search(bytes.begin(), bytes.end(), key.begin(), key.end()), bytes.end());
    }
}
