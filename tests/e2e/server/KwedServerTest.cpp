// The built kwed-server program: its options, its request log, its database across a restart and a
// kill, the import of an old state file, and its hostile replies, driven over a socket as the game
// would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/PlayerKey.h"
#include "net/logic/ServerAddress.h"
#include "tests/fixtures/ScratchDir.h"
#include "tests/fixtures/ServerProgram.h"
#include "tools/kwed-server/ServerStateFile.h"

namespace fs = std::filesystem;

namespace {

// Runs the server as a child process, talks to it with posted records, ends it with a signal and
// then judges its exit code, its output and the files it leaves. Servers are started on port 0, so
// the system picks a free port, and the test must read that port before it can post. What has to
// outlive a server is the database path, handed to the next one, together with the player ids and
// keys that the test keeps from earlier replies.
const std::string kProgram = std::string(KWED_BINARY_DIR) + "/tools/kwed-server";

std::string slurp(const fs::path& p) { return fixtures::slurp(p.string()); }

using fixtures::ServerProgram;
using Finished = fixtures::ServerFinished;

// One POST of a request record, with the player's key when one is given; the HTTP status and the
// reply body, and in *keyGiven the key field of the answer (empty for none).
std::pair<int, std::vector<uint8_t>> post(uint16_t port, const OnlineRequest& request, const std::string& key = "",
                                          std::string* keyGiven = nullptr) {
    return fixtures::postRecord(port, request, key, keyGiven);
}

// GoogleTest builds a new fixture object for each test, so every test has a scratch directory of
// its own, and files carry over only between servers started within one test.
class KwedServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so a missing program is reported once here
        // instead of as a string of failed starts.
        ASSERT_TRUE(fs::exists(kProgram)) << kProgram << " is not built";
        ASSERT_TRUE(scratch.ok());
        dir = scratch.path();
    }

    // For command lines on which the program ends by itself. The start is checked with EXPECT_TRUE
    // because the fatal ASSERT macros can't be used in a function that returns a value.
    Finished runToEnd(const std::vector<std::string>& args) {
        ServerProgram p(dir);
        EXPECT_TRUE(p.start(args));
        return p.finish();
    }

    fixtures::ScratchDir scratch{"kwed-server-e2e"};
    fs::path dir;
};

TEST_F(KwedServer, OptionsAndTheirRefusals) {
    Finished help = runToEnd({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // A plain substring search: every option and every hostile mode must be named, but the order
    // and layout of the help text are free.
    for (const char* word :
         {"--host ADDR", "--port N", "--db FILE", "--state FILE", "same as --db", "--hostile MODE", "--player NAME",
          "none", "short", "truncated", "negative", "huge", "unterminated", "unknown", "http500", "cut", "silence"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;

    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // 65536 is one past the largest 16-bit port, and "12x" starts as a number but has a letter
    // behind it. The last two cases give an option that needs a value as the final argument.
    const Case refused[] = {
        {{"--listen", "127.0.0.1:9"}, "unknown or incomplete option --listen"},
        {{"--port", "65536"}, "not a port"},
        {{"--port", "12x"}, "not a port"},
        {{"--hostile", "rude"}, "no hostile mode rude"},
        {{"--state"}, "unknown or incomplete option --state"},
        {{"--db"}, "unknown or incomplete option --db"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.says);
        Finished f = runToEnd(c.args);
        EXPECT_EQ(f.exitCode, 2);
        EXPECT_NE(f.err.find(c.says), std::string::npos) << f.err;
    }
    // The command line is well formed here and only the host can't be used, so the exit code is 1,
    // while a refused option gives 2.
    Finished badHost = runToEnd({"--host", "no-such-host", "--port", "0"});
    EXPECT_EQ(badHost.exitCode, 1);
}

TEST_F(KwedServer, StateSurvivesARestartAndABrokenFileIsRefused) {
    const std::string state = (dir / "kwed.db").string();
    int32_t id = 0;
    std::string key;
    {
        ServerProgram server(dir);
        ASSERT_TRUE(server.start({"--port", "0", "--db", state}));
        uint16_t port = server.port();
        ASSERT_NE(port, 0);
        // A login as player 0 makes a new player. The reply record carries the id and the key
        // arrives beside it, and both are needed for every later request in this player's name.
        auto [status, body] = post(port, net::makeRequest(REQ_LOGIN, 0), "", &key);
        ASSERT_EQ(status, 200);
        OnlineReply login;
        ASSERT_EQ(net::decodeReply(body, login), net::ReplyStatus::Ok);
        ASSERT_EQ(login.type, RPL_LOGIN);
        id = login.playerId;
        // The player is both sender and receiver, so one player and one key are enough to write a
        // mail and read it back after the restart.
        OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, id, id);
        mail.text = "note to self";
        post(port, mail, key);
        Finished f = server.finish(SIGTERM);
        EXPECT_EQ(f.exitCode, 0);
        // The number after "request" is the kind of request and not a count: only two were sent,
        // yet the mail is logged as request 9.
        EXPECT_NE(f.err.find("request 1 from player 0 (28 bytes): reply 7, 44 bytes"), std::string::npos) << f.err;
        EXPECT_NE(f.err.find("request 9 from player " + std::to_string(id)), std::string::npos) << f.err;
        EXPECT_EQ(f.err.find("note to self"), std::string::npos) << "a mail text reached the log";
    }
    {
        ServerProgram server(dir);
        ASSERT_TRUE(server.start({"--port", "0", "--state", state}));  // the earlier name
        uint16_t port = server.port();
        ASSERT_NE(port, 0);
        OnlineReply box;
        ASSERT_EQ(net::decodeReply(post(port, net::makeRequest(REQ_MAIL_BOX, id), key).second, box),
                  net::ReplyStatus::Ok);
        ASSERT_EQ(box.type, RPL_MAIL_BOX) << "the player was not known after the restart";
        ASSERT_EQ(box.mails.size(), 1u);
        EXPECT_EQ(net::fieldText(box.mails[0].text), "note to self");
        // SIGINT must end the server as cleanly as SIGTERM did for the first one, with exit code
        // 0.
        EXPECT_EQ(server.finish(SIGINT).exitCode, 0);
    }
    // A database of a newer schema, and a file that is no database, are refused and kept.
    const fs::path newer = dir / "newer.db";
    // Copied once the server has ended, so no process is writing to the database while its file is
    // read.
    fs::copy_file(state, newer);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(newer.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Read after sqlite3_close, so the new version number is in the file and these bytes are what
    // the refused start must leave untouched.
    const std::string newerBytes = slurp(newer);
    Finished refused = runToEnd({"--port", "0", "--db", newer.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("refused: the database is of schema version 99, newer than this server's"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(slurp(newer), newerBytes);

    std::string bytes = slurp(state);
    // An SQLite file opens with "SQLite format 3". Replacing its first six bytes gives "kwed!!
    // format 3", so the length and all that follows stay the same and only the signature is wrong.
    bytes.replace(0, 6, "kwed!!");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the server opens it.
    std::ofstream(state, std::ios::binary | std::ios::trunc) << bytes;
    Finished broken = runToEnd({"--port", "0", "--db", state});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("refused: neither a kwed-server database nor an old state file"), std::string::npos)
        << broken.err;
    EXPECT_EQ(slurp(state), bytes) << "a refused file was overwritten";
}

TEST_F(KwedServer, AnOldStateFileIsImportedAtStart) {
    const std::string state = (dir / "state.bin").string();
    // The old file comes from the encoder in ServerStateFile.h, not from fixed bytes. nextId is
    // one past the only player's id, so a new player could not take 1001.
    GameServerModel old;
    old.players[1001].id = 1001;
    old.players[1001].name = "Ann";
    old.players[1001].bestScore = 321;
    old.nextId = 1002;
    const std::vector<uint8_t> bytes = server_state::encode(old);
    std::ofstream(state, std::ios::binary) << std::string(bytes.begin(), bytes.end());
    ServerProgram server(dir);
    ASSERT_TRUE(server.start({"--port", "0", "--state", state}));
    uint16_t port = server.port();
    ASSERT_NE(port, 0);
    // The old model holds no key for Ann, and the search in her name is posted without one.
    OnlineRequest search = net::makeRequest(REQ_SEARCH_NAME, 1001);
    search.text = "Ann";
    OnlineReply found;
    ASSERT_EQ(net::decodeReply(post(port, search).second, found), net::ReplyStatus::Ok);
    EXPECT_EQ(found.person.playerId, 1001);
    Finished f = server.finish(SIGTERM);
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_NE(f.err.find("the old state file was imported into a database in its place"), std::string::npos) << f.err;
    // The first 15 characters are the SQLite signature without its closing zero byte. Finding them
    // under the old path shows that the database took the state file's place.
    EXPECT_EQ(slurp(state).substr(0, 15), "SQLite format 3");
}

// Players are made, named and befriended one request after another while the server is killed at
// a random moment, three times over: every change whose reply came back is there after each restart.
TEST_F(KwedServer, AKillDuringWritesLosesNoAcknowledgedChange) {
    const std::string state = (dir / "kwed.db").string();
    // What the test may rely on. A field is filled only after its reply has been decoded, so a
    // change cut off by the kill stays empty here and is not checked: the server may or may not
    // have stored it.
    struct Acknowledged {
        int32_t id = 0;
        std::string name;      // empty until the name was acknowledged
        int32_t friendId = 0;  // 0 until the friend was acknowledged
        std::string key;
    };
    std::vector<Acknowledged> acknowledged;
    // Seeded with the process id, so the kills fall at other moments from one run to the next.
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ServerProgram server(dir);
        ASSERT_TRUE(server.start({"--port", "0", "--db", state}));
        const uint16_t port = server.port();
        ASSERT_NE(port, 0);
        // Everything acknowledged before is there.
        for (const Acknowledged& a : acknowledged) {
            // In the first round the list is still empty and nothing is checked. Later rounds log
            // in as every recorded player, since the login reply carries both the name and the
            // friends.
            OnlineReply login;
            OnlineRequest again = net::makeRequest(REQ_LOGIN, a.id);
            ASSERT_EQ(net::decodeReply(post(port, again, a.key).second, login), net::ReplyStatus::Ok);
            ASSERT_EQ(login.playerId, a.id) << "an acknowledged player is gone";
            if (!a.name.empty()) {
                EXPECT_EQ(net::fieldText(login.name), a.name);
            }
            if (a.friendId != 0) {
                // Exactly one friend is expected because a friendship shows only on the side that
                // asked for it. If B added A and C added B, B's list holds A alone. The size is
                // asserted first, as the next line reads element 0.
                ASSERT_EQ(login.persons.size(), 1u) << "an acknowledged friend is gone, player " << a.id;
                EXPECT_EQ(login.persons[0].playerId, a.friendId);
            }
        }
        const int killAfterMs = std::uniform_int_distribution<int>(150, 600)(random);
        // The thread holds a reference to the server and signals it while the loop below is still
        // posting, so it must be joined before the server object goes.
        std::thread killer([&server, killAfterMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
            server.signal(SIGKILL);
        });
        // No count ends this loop. It runs until a request fails or brings an unexpected reply,
        // which the kill is bound to cause.
        for (int sent = 0;; ++sent) {
            OnlineReply reply;
            std::string key;
            auto [status, body] = post(port, net::makeRequest(REQ_LOGIN, 0), "", &key);
            if (status != 200 || net::decodeReply(body, reply) != net::ReplyStatus::Ok || reply.type != RPL_LOGIN)
                break;
            Acknowledged a;
            a.id = reply.playerId;
            a.key = key;
            // Recorded before the name is sent, so the player is still checked after the restart
            // if the kill falls during the next request.
            acknowledged.push_back(a);
            OnlineRequest name = net::makeRequest(REQ_SET_NAME, a.id);
            // Round and count make each name unique: the fourth player of the first round is
            // "p0-3".
            name.text = "p" + std::to_string(round) + "-" + std::to_string(sent);
            std::tie(status, body) = post(port, name, a.key);
            if (status != 200 || net::decodeReply(body, reply) != net::ReplyStatus::Ok || reply.type != RPL_NAME) break;
            acknowledged.back().name = name.text;
            // The very first player has nobody to befriend. From the second on, the friend is the
            // player recorded just before.
            if (acknowledged.size() < 2) continue;
            // The list spans all rounds, so the first player of a later round befriends the last
            // one recorded before the kill, and that friendship links players made by two
            // different server processes.
            const int32_t friendId = acknowledged[acknowledged.size() - 2].id;
            std::tie(status, body) = post(port, net::makeRequest(REQ_ADD_FRIEND, a.id, friendId), a.key);
            if (status != 200 || net::decodeReply(body, reply) != net::ReplyStatus::Ok ||
                reply.type != RPL_FRIEND_ADDED)
                break;
            acknowledged.back().friendId = friendId;
        }
        killer.join();
        Finished f = server.finish();
        // -1 stands for a process that did not exit by itself. Any other value means the writing
        // loop ended for some reason other than the kill.
        EXPECT_EQ(f.exitCode, -1) << "the server was not killed";
    }
    // With an empty list the checking loops would pass without looking at anything.
    EXPECT_GT(acknowledged.size(), 10u) << "too few writes before the kills to show anything";
    // Each round checks only what earlier rounds wrote, so one more start is needed to check the
    // writes of the last round.
    ServerProgram server(dir);
    ASSERT_TRUE(server.start({"--port", "0", "--db", state}));
    const uint16_t port = server.port();
    ASSERT_NE(port, 0);
    for (const Acknowledged& a : acknowledged) {
        OnlineReply login;
        ASSERT_EQ(net::decodeReply(post(port, net::makeRequest(REQ_LOGIN, a.id), a.key).second, login),
                  net::ReplyStatus::Ok);
        ASSERT_EQ(login.playerId, a.id);
        if (!a.name.empty()) {
            EXPECT_EQ(net::fieldText(login.name), a.name);
        }
        if (a.friendId != 0) {
            EXPECT_EQ(login.persons.size(), 1u);
        }
    }
    EXPECT_EQ(server.finish(SIGTERM).exitCode, 0);
}

TEST_F(KwedServer, StaleTemporaryFilesAreRemovedAtStart) {
    const std::string state = (dir / "state.bin").string();
    // Makes a process id that belongs to no running process. The child leaves through _exit, which
    // skips the exit handlers and stream buffers copied from the test, and it has to be waited for
    // because an unreaped child still occupies its id.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The writer's process id is the end of the file name. The two files differ in nothing else,
    // so only whether that process still runs can decide which one goes.
    const std::string stale = state + ".tmp." + std::to_string(child);
    const std::string live = state + ".tmp." + std::to_string(::getpid());
    for (const std::string& p : {stale, live}) std::ofstream(p, std::ios::binary) << "half a state";
    ServerProgram server(dir);
    ASSERT_TRUE(server.start({"--port", "0", "--state", state}));
    // The files are looked at only after the port is known, so the removal has to be done by the
    // time the server announces it.
    ASSERT_NE(server.port(), 0);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live)) << "the file of a running process was removed";
    Finished f = server.finish(SIGTERM);
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_NE(f.err.find("removed the stale temporary file " + stale), std::string::npos) << f.err;
}

// Another player's id without their key, or with a wrong one, is refused and changes nothing; a
// player from before keys gets one at the next login and needs it from then; no key is logged.
TEST_F(KwedServer, ARequestNeedsTheKeyOfThePlayerItNames) {
    const std::string state = (dir / "kwed.db").string();
    std::vector<std::string> keys;
    // A refusal has three parts: HTTP status 403, a body that still decodes as a proper reply, and
    // the notice type, so the game can read it like any other answer.
    auto refused = [](const std::pair<int, std::vector<uint8_t>>& answer) {
        OnlineReply reply;
        return answer.first == 403 && net::decodeReply(answer.second, reply) == net::ReplyStatus::Ok &&
               reply.type == RPL_NOTICE;
    };
    std::string logs;
    int32_t ann = 0, ben = 0;
    {
        ServerProgram server(dir);
        ASSERT_TRUE(server.start({"--port", "0", "--db", state}));
        const uint16_t port = server.port();
        ASSERT_NE(port, 0);
        std::string annKey, benKey;
        OnlineReply login;
        ASSERT_EQ(net::decodeReply(post(port, net::makeRequest(REQ_LOGIN, 0), "", &annKey).second, login),
                  net::ReplyStatus::Ok);
        ann = login.playerId;
        // Ids in a new database start at 1001 and the id doubles as the first name, so Ann is
        // "1001" and Ben, who comes next, is "1002".
        EXPECT_EQ(net::fieldText(login.name), "1001") << "a new name the four-character box can find";
        ASSERT_EQ(net::decodeReply(post(port, net::makeRequest(REQ_LOGIN, 0), "", &benKey).second, login),
                  net::ReplyStatus::Ok);
        ben = login.playerId;
        ASSERT_TRUE(net::isPlayerKey(annKey));
        ASSERT_TRUE(net::isPlayerKey(benKey));
        keys = {annKey, benKey};
        OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, ann, ben);
        mail.text = "for Ben only";
        ASSERT_EQ(post(port, mail, annKey).first, 200);

        // Ann, or anybody, acting as Ben.
        for (const std::string& key : {std::string(), annKey, std::string(64, 'f'), benKey.substr(1)}) {
            // The four keys are none at all, one that is valid but belongs to Ann, 64 times the
            // letter f, and Ben's own without its first character.
            SCOPED_TRACE("key " + key);
            EXPECT_TRUE(refused(post(port, net::makeRequest(REQ_MAIL_BOX, ben), key)));
            OnlineRequest rename = net::makeRequest(REQ_SET_NAME, ben);
            rename.text = "Oops";
            EXPECT_TRUE(refused(post(port, rename, key)));
            EXPECT_TRUE(refused(post(port, net::makeRequest(REQ_DELETE_FRIEND, ben, ann), key)));
        }
        // Ben's own key: the mail unread until now, the name his.
        OnlineReply box;
        ASSERT_EQ(net::decodeReply(post(port, net::makeRequest(REQ_MAIL_BOX, ben), benKey).second, box),
                  net::ReplyStatus::Ok);
        ASSERT_EQ(box.mails.size(), 1u);
        EXPECT_EQ(net::fieldText(box.mails[0].text), "for Ben only");
        // The login reply carries the stored name. Had one of the renames above taken effect, it
        // would read "Oops" here.
        ASSERT_EQ(net::decodeReply(post(port, net::makeRequest(REQ_LOGIN, ben), benKey).second, login),
                  net::ReplyStatus::Ok);
        EXPECT_EQ(net::fieldText(login.name), "1002");
        // The time asks for nobody.
        auto [status, body] = post(port, net::makeRequest(REQ_LOGIN_REWARD, 0));
        EXPECT_EQ(status, 200);
        Finished f = server.finish(SIGTERM);
        EXPECT_EQ(f.exitCode, 0);
        EXPECT_NE(f.err.find("request 15 from player " + std::to_string(ben) +
                             " (12 bytes): reply 14, 4 bytes, HTTP 403 [key refused]"),
                  std::string::npos)
            << f.err;
        // The output of both servers is gathered, as the search for keys at the end has to cover
        // the first logins and the login after the downgrade.
        logs += f.out + f.err;
    }
    // The database as a server from before keys left it: Ann has no key any more.
    ASSERT_TRUE([&state] {
        // Edited only after the server has ended. The column goes for the whole table, so Ben
        // loses his key too, and version 1 makes the next start treat the file as one that still
        // needs the column.
        sqlite3* db = nullptr;
        const bool ok = sqlite3_open(state.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, "ALTER TABLE players DROP COLUMN key_hash; PRAGMA user_version = 1;", nullptr,
                                     nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }());
    ServerProgram server(dir);
    ASSERT_TRUE(server.start({"--port", "0", "--db", state}));
    const uint16_t port = server.port();
    ASSERT_NE(port, 0);
    std::string fresh;
    OnlineReply login;
    // Accepted without a key because none is stored for Ann at this point. The answer brings her
    // new one, and from then on the id alone is not enough.
    ASSERT_EQ(net::decodeReply(post(port, net::makeRequest(REQ_LOGIN, ann), "", &fresh).second, login),
              net::ReplyStatus::Ok);
    EXPECT_EQ(login.playerId, ann);
    ASSERT_TRUE(net::isPlayerKey(fresh)) << "no key at the next login";
    keys.push_back(fresh);
    EXPECT_TRUE(refused(post(port, net::makeRequest(REQ_MAIL_BOX, ann))));
    // The same request that was accepted a moment ago. If it still passed, anybody who knows the
    // id could fetch a key for this player.
    EXPECT_TRUE(refused(post(port, net::makeRequest(REQ_LOGIN, ann))));
    EXPECT_EQ(post(port, net::makeRequest(REQ_MAIL_BOX, ann), fresh).first, 200);
    Finished f = server.finish(SIGTERM);
    EXPECT_EQ(f.exitCode, 0);
    logs += f.out + f.err;
    for (const std::string& key : keys) EXPECT_EQ(logs.find(key), std::string::npos) << "a key reached the log";
}

TEST_F(KwedServer, HostileModeFromTheCommandLine) {
    struct Case {
        const char* mode;
        int status;
        size_t bodySize;
    };
    // A normal login reply has 44 bytes, as the log line in the restart test shows. "truncated"
    // drops the last byte and leaves 43, "short" leaves 2, and "http500" sends the full length
    // under an error status.
    const Case cases[] = {{"short", 200, 2}, {"truncated", 200, 43}, {"http500", 500, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ServerProgram server(dir);
        ASSERT_TRUE(server.start({"--port", "0", "--hostile", c.mode}));
        uint16_t port = server.port();
        ASSERT_NE(port, 0);
        auto [status, body] = post(port, net::makeRequest(REQ_LOGIN, 0));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(body.size(), c.bodySize);
        Finished f = server.finish(SIGTERM);
        EXPECT_EQ(f.exitCode, 0);
        // The mode is announced on standard output, and the request log on standard error marks
        // the spoiled reply with the mode in brackets.
        EXPECT_NE(f.out.find(std::string("hostile replies: ") + c.mode), std::string::npos);
        EXPECT_NE(f.err.find(std::string("[") + c.mode + "]"), std::string::npos);
    }
}

}  // namespace
