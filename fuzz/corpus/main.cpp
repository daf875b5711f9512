// kwed-fuzz-corpus PACK DIR [PLAYER_DIR]: writes the seed corpus of every fuzz target into
// DIR/<target>/ from real content: the built pack, its members and the sheets beside it, the
// player files (those the game wrote into PLAYER_DIR, and records of a played profile), duel runs
// recorded on the track, the requests and replies of a session with the game server, and the
// server's database (and old state file) after that session.
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "core/logic/GzipMember.h"
#include "core/logic/ProfileRecords.h"
#include "core/logic/RandomSource.h"
#include "core/logic/ResPack.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "run/logic/RunUpload.h"
#include "run/logic/StateNodeRecorder.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/ServerStateFile.h"
#include "tools/kwed-server/ServerStore.h"
#include "track/logic/MapLibrary.h"
#include "track/logic/TrackCore.h"
#include "track/logic/TrackTables.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Every seed path starts here, and so does the path of the server database that storeSeeds builds
// for a while. main sets it before the first seed call.
fs::path g_out;
int g_written = 0;

// Target and name together make the file's path, so seeding the same pair again replaces the file
// but still counts in g_written. Empty bytes are a valid seed and give an empty file.
void seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    fs::create_directories(g_out / target);
    std::ofstream(g_out / target / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ++g_written;
}

void seedText(const std::string& target, const std::string& name, const std::string& text) {
    seed(target, name, Bytes(text.begin(), text.end()));
}

Bytes gzipOf(const Bytes& plain) {
    z_stream z{};
    // The 31 is zlib's 15 + 16: the largest window, wrapped in a gzip header and trailer instead
    // of zlib's own.
    deflateInit2(&z, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the most that one deflate call can need for this stream, so the single
    // Z_FINISH call below completes without a loop. The surplus is cut off afterwards by
    // total_out.
    Bytes out(deflateBound(&z, uLong(plain.size())) + 32);
    z.next_in = const_cast<Bytef*>(plain.data());
    z.avail_in = uInt(plain.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The low byte goes first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void putU32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// A small pack in the layout of res.z: two texts, the given members and one trailing record.
Bytes smallPack(const std::vector<std::pair<uint32_t, Bytes>>& members) {
    const std::string texts = "kwedrun";
    Bytes text = gzipOf(Bytes(texts.begin(), texts.end()));
    Bytes out;
    // The number of texts, then three words for each in the same order as the member index below:
    // id, length, offset. Both texts share one gzip member, so the offsets count into the unpacked
    // string: text 1 is 4 bytes at 0, "kwed", and text 2 is 3 bytes at 4, "run".
    putU32(out, 2);
    putU32(out, 1);
    putU32(out, 4);
    putU32(out, 0);
    putU32(out, 2);
    putU32(out, 3);
    putU32(out, 4);
    putU32(out, uint32_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    putU32(out, uint32_t(members.size()));
    // Offsets count from the start of the pack, and the data begins after an index of 12 bytes per
    // member. The member count must already be in out for this sum to hold: with the index
    // starting at byte 60 and three members, the first lies at 96, and if it is 1000 bytes long
    // the second lies at 1096.
    uint32_t at = uint32_t(out.size() + 12 * members.size());
    for (const auto& [id, m] : members) {
        putU32(out, id);
        putU32(out, uint32_t(m.size()));
        putU32(out, at);
        at += uint32_t(m.size());
    }
    // The data has to follow in the order of the index, since each offset is the sum of the
    // lengths before it.
    for (const auto& m : members) out.insert(out.end(), m.second.begin(), m.second.end());
    putU32(out, 1);
    out.insert(out.end(), ResPack::kTrailRecordSize, 0x5A);
    return out;
}

// Offsets and lengths from the index are used on packBytes directly, so pack must have been parsed
// from these same bytes. A member that does not inflate gives no seed.
void packSeeds(const Bytes& packBytes, const ResPack& pack) {
    seed("ResPack", "res.z", packBytes);
    Bytes tileDefs;
    std::vector<std::pair<uint32_t, Bytes>> few;
    for (const ResPackEntry& e : pack.fileIndex) {
        Bytes member(packBytes.begin() + e.offset, packBytes.begin() + e.offset + e.length);
        Bytes data;
        if (!inflateGzipMember(member.data(), member.size(), data)) continue;
        const std::string id = std::to_string(e.id);
        seed("GzipMember", "member-" + id, member);
        if (e.id == 2) seed("ImageTable", "file-2", data);
        if (e.id == 3) seed("Skeleton", "file-3", data);
        // Kept for the second loop, which puts it in front of every map. That loop is separate
        // because file 4 may stand behind the maps in the index.
        if (e.id == 4) tileDefs = data;
        // The first three members below 4096 packed bytes go into the small pack, still gzipped
        // and under their own ids, which gives mutations a much shorter input than res.z.
        if (few.size() < 3 && member.size() < 4096) few.emplace_back(e.id, member);
    }
    seed("ResPack", "small.z", smallPack(few));
    for (const ResPackEntry& e : pack.fileIndex) {
        if (e.id < 100) continue;
        Bytes record;
        if (!inflateGzipMember(packBytes.data() + e.offset, e.length, record)) continue;
        Bytes input;
        // The tile definitions go in as a part, which carries its own length, so the map record
        // after them needs none and takes the rest of the input.
        appendPart(input, tileDefs);
        input.insert(input.end(), record.begin(), record.end());
        seed("MapTiles", "map-" + std::to_string(e.id), input);
    }
}

void playerFileSeeds() {
    stuAppSet_tag set = stuAppSet_tag::newFile();
    seed("SettingsFile", "new", set.encode());
    set.musicOn = 0;
    set.loginRewardDue = 1;
    set.lastLoginDay = 20000;
    // The last streak value that ProfileRepair::settings lets stand, as the range starts at 0 and
    // covers seven days.
    set.loginStreak = 6;
    seed("SettingsFile", "played", set.encode());

    stuAppSave_tag save = stuAppSave_tag::newFile();
    seed("SaveFile", "new", save.encode());
    save.tutorialPending = 0;
    std::snprintf(save.userName, sizeof save.userName, "%s", "runner");
    save.currentRole = ROLE_MONK;
    // The role and the stage in use are also marked as owned, so the record agrees with itself.
    save.roleOwned[ROLE_MONK] = 1;
    save.currentStage = 2;
    save.stageOwned[1] = save.stageOwned[2] = 1;
    save.level = 12;
    save.exp = 3456;
    save.gold = 98765;
    save.diamonds = 42;
    save.trialRuns[0] = 2;
    save.itemLevel[0] = 5;
    save.itemLevel[3] = 2;
    save.tasks[0].step = 3;
    save.taskStep[0] = 4;
    save.honors[7] = 1;
    save.playerId = 17;
    seed("SaveFile", "played", save.encode());

    seed("VersionFile", "current", AppVersionWord::encode(1));
    seed("VersionFile", "large", AppVersionWord::encode(20260101));
}

// The player's files as the game wrote them at its first launch.
void gameWrittenSeeds(const fs::path& dir) {
    const std::pair<const char*, const char*> files[] = {
        {"app_set.dat", "SettingsFile"}, {"app_save.dat", "SaveFile"}, {"app_version.dat", "VersionFile"}};
    for (const auto& [file, target] : files) {
        std::ifstream in(dir / file, std::ios::binary);
        // A file that is not there is passed over, so PLAYER_DIR may hold just some of the three.
        if (!in) continue;
        seed(target, std::string("game-") + file,
             Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
}

// A fresh duel run recorded on the track of a stage, with its runner's state nodes.
RunUploadInput recordedRun(const ResPack& pack, const Bytes& packBytes, int stage, int32_t me, int32_t opponent) {
    // Inflates a map member from the pack each time the library asks for its id. A negative id is
    // turned away before the cast, which would otherwise wrap it into a large valid-looking one:
    // -1 would become 4294967295. The lambda holds references, so the pack and its bytes must
    // outlive maps.
    MapLibrary maps([&](long id, Bytes& out) {
        int i = id < 0 ? -1 : ResPack::find(pack.fileIndex, uint32_t(id));
        if (i < 0) return false;
        const ResPackEntry& e = pack.fileIndex[size_t(i)];
        return inflateGzipMember(packBytes.data() + e.offset, e.length, out);
    });
    // A fixed number per stage instead of the time, so a rebuilt corpus gets the same random draws
    // while the stages differ from each other.
    RandomSource rng(7 + stage);
    TrackCore core(maps, rng, track::themeForStage(stage), ROLE_MONKEY);
    (void)core.init();
    RunUploadInput run;
    run.matchState = MS_SIDE0_NEW;
    run.playerId = uint32_t(me);
    run.oppId = opponent;
    run.vsStage = stage;
    run.vsRole = stage % kRoleCount;
    TrackInput in;
    in.recording = true;
    int32_t state = AS_RUN;
    // 1800 ticks of 1/30 s make a run of one minute.
    for (int tick = 0; tick < 1800; ++tick) {
        // The division is between integers, so the speed climbs in steps: 7 up to tick 599, 8 from
        // 600 and 9 from 1200. Speed and buff are written before every update, so the run keeps
        // them whatever the update does to them.
        core.state().speed = 7.0 + tick / 600;
        core.state().buffOn[BUFF_CLOUD] = 1;
        in.runnerState = state;
        TrackOutput out = core.update(1.0f / 30.0f, in);
        // The state that comes out of one tick goes into the next, and a node is recorded just for
        // a change, not for each tick.
        if (out.runnerState != state) {
            state = out.runnerState;
            StateNodeRecorder::trackStateChanged(run.stateNodes, MODE_ONLINE, state, core.state().distanceM, tick);
        }
        // Swipes fall on ticks 50, 147, 244 and so on up to 1796. As 97 is odd, the ticks
        // alternate between even and odd, so attack and jump take turns, starting with attack at
        // 50.
        if (tick % 97 == 50)
            StateNodeRecorder::swiped(run.stateNodes, MODE_ONLINE, tick % 2 ? AS_JUMP : AS_ATTACK,
                                      core.state().distanceM, tick);
    }
    core.saveTail();
    run.mapRecord = core.myMapRecord();
    run.score = core.state().distanceM;
    return run;
}

// For requests that hold nothing but a type and the two ids; those with a text, level or role are
// filled in by their callers.
Bytes request(int32_t type, int32_t player, int32_t target = 0) {
    return net::encodeRequest(net::makeRequest(type, player, target));
}

// Content-Length is taken from the body, so the listener has the whole request once these bytes
// are in. An empty body, as in the GET seed, gives a length of 0.
Bytes httpOf(const std::string& method, const std::string& path, const Bytes& body) {
    std::string head = method + " " + path +
                       " HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nContent-Type: application/octet-stream\r\n" +
                       "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    Bytes out(head.begin(), head.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The server's database after the session's requests (closed, so its log is folded in), a fresh
// one, and the old state file holding the same players and matches.
void storeSeeds(const std::vector<Bytes>& session) {
    const fs::path db = g_out / "server-session.db";
    // Also run before the first open: files left by an interrupted run, a stale -wal above all,
    // would otherwise mix with the new database. Removing a file that does not exist is no error.
    auto removeDb = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
    };
    removeDb();
    std::string error;
    {
        GameServer server([] { return int64_t(1700000000); });
        if (!server.useDatabase(db.string(), error)) {
            std::fprintf(stderr, "kwed-fuzz-corpus: no server database: %s\n", error.c_str());
            return;
        }
        // The bodies already contain the ids dealt in serverSeeds, so this replay relies on a
        // fresh server giving the same logins the same ids in the same order.
        for (const Bytes& body : session) (void)server.handle(body);
    }
    GameServerModel model;
    {
        ServerStore store;
        if (!store.open(db.string(), error) || !store.load(model, error)) {
            std::fprintf(stderr, "kwed-fuzz-corpus: server database not read back: %s\n", error.c_str());
            removeDb();
            return;
        }
    }
    seed("ServerStore", "session.db", fileBytes(db));
    // The path must be empty again before the next open, so that the store creates a database
    // instead of loading the session's.
    removeDb();
    bool fresh = false;
    {
        ServerStore store;
        fresh = store.open(db.string(), error);
    }
    if (fresh) seed("ServerStore", "fresh.db", fileBytes(db));
    removeDb();
    const Bytes state = server_state::encode(model);
    seed("ServerStore", "session.state", state);
    // The same bytes serve two targets: ServerStore imports them as an old state file, and
    // ServerStateFile decodes them directly.
    seed("ServerStateFile", "session.state", state);
    seed("ServerStateFile", "empty.state", server_state::encode(GameServerModel()));
    seed("ServerStore", "empty", Bytes());
}

void serverSeeds(const ResPack& pack, const Bytes& packBytes) {
    GameServer server([] { return int64_t(1700000000); });
    std::vector<Bytes> session;
    int n = 0;
    // Sends one body to the live server, keeps it for the replay in storeSeeds and writes request
    // and reply as seeds. The reply is returned because later requests are built from the ids in
    // it.
    auto exchange = [&](const Bytes& body) {
        Bytes reply = server.handle(body);
        session.push_back(body);
        const std::string name = std::to_string(n++);
        seed("ServerRequests", "request-" + name, [&] {
            Bytes one;
            appendPart(one, body);
            return one;
        }());
        seed("OnlineReply", "reply-" + name, reply);
        // n has already moved past this exchange's number, so the test lets through post-0 to
        // post-5.
        if (n <= 6) seed("ServerHttp", "post-" + name, httpOf("POST", net::kServerScriptPath, body));
        return reply;
    };
    OnlineRequest login = net::makeRequest(REQ_LOGIN, 0);
    login.level = 5;
    login.role = 1;
    OnlineReply me, other;
    (void)net::decodeReply(exchange(net::encodeRequest(login)), me);
    (void)net::decodeReply(exchange(net::encodeRequest(login)), other);
    // Both logins sent the same bytes with player 0; the ids that tell the two players apart come
    // from the replies.
    const int32_t a = me.playerId, b = other.playerId;

    OnlineRequest name = net::makeRequest(REQ_SET_NAME, a);
    name.text = "Runner";
    exchange(net::encodeRequest(name));
    exchange(request(REQ_ADD_FRIEND, a, b));
    exchange(request(REQ_LOGIN_REWARD, 0));
    OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, b, a);
    mail.text = "a race?";
    exchange(net::encodeRequest(mail));
    exchange(request(REQ_MAIL_BOX, a));
    OnlineRequest search = net::makeRequest(REQ_SEARCH_NAME, b);
    search.text = "Runner";
    exchange(net::encodeRequest(search));

    // One duel per stage: a uploads a recorded run, b downloads it, and that reply is the
    // RunReplay seed. Then b answers with an upload that has a score but neither map record nor
    // state nodes. The download has to follow the upload, or there would be no run of this duel to
    // fetch.
    for (int stage = 0; stage < kStageCount; ++stage) {
        exchange(request(REQ_MATCH_PLAYER, a, b));
        exchange(request(REQ_START_MATCH, a, b));
        exchange(RunUpload::build(recordedRun(pack, packBytes, stage, a, b)));
        Bytes run = exchange(request(REQ_DOWNLOAD_RUN, b, a));
        seed("RunReplay", "stage-" + std::to_string(stage), run);
        RunUploadInput score;
        score.matchState = MS_SIDE1_REPLAY;
        score.playerId = uint32_t(b);
        score.oppId = a;
        score.score = 500 + stage;
        exchange(RunUpload::build(score));
        // Asked once, after the first duel has a score from both sides.
        if (stage == 0) {
            exchange(request(REQ_MATCH_LIST, a));
            exchange(request(REQ_OPEN_BOX, a, b));
        }
    }
    exchange(request(REQ_QUICK_MATCH, a));
    exchange(request(REQ_RANK_LISTS, a));
    // Left to the end so that everything above runs while the two are friends.
    exchange(request(REQ_DELETE_FRIEND, a, b));

    // Joins the session into one input of many parts. Bodies of 4096 bytes or more are left out to
    // keep it short; they still have their own request seeds, and storeSeeds gets them all.
    Bytes whole;
    for (const Bytes& body : session)
        if (body.size() < 4096) appendPart(whole, body);
    seed("ServerRequests", "session", whole);
    seed("ServerHttp", "get", httpOf("GET", net::kServerScriptPath, {}));
    // A well-formed login sent to a path other than the script's, so the path alone sets it apart
    // from post-0.
    seed("ServerHttp", "other-path", httpOf("POST", "/", session.front()));
    storeSeeds(session);
}

// The sprite sheets' property lists beside the pack.
void sheetSeeds(const fs::path& assets) {
    // Looks at the pack's own directory and not below it.
    for (const auto& entry : fs::directory_iterator(assets)) {
        if (entry.path().extension() != ".plist") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        seed("Sheet", entry.path().filename().string(),
             Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
}

void textSeeds() {
    seedText("ServerAddress", "default", "127.0.0.1");
    seedText("ServerAddress", "port", "localhost:8080");
    // Colons inside the host, kept apart from the port by brackets, with the highest port allowed.
    seedText("ServerAddress", "ipv6", "[::1]:65535");
    seedText("ServerAddress", "name", "kwed-server_1.local:80");
    seedText("InputScript", "taps", "# main menu, then a run\n0 down 240 160\n2 up 240 160\n30 key back\n");
    seedText("InputScript", "swipe", "10 swipe 100 100 300 120 8\n40 key menu\n");
    // Covers a fraction, an exponent (-3e1 is -30), a CRLF line end among plain ones, and text
    // beyond ASCII.
    seedText("InputScript", "text", "0 down 50.5 -3e1\r\n1 move 51 30\n1 up 51 30\n5 text Läufer 走\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: kwed-fuzz-corpus PACK DIR [PLAYER_DIR]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them this line would
    // declare a function named packBytes.
    Bytes packBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ResPack pack;
    // Checked before g_out is set, so a broken pack ends the program with 1 and nothing written;
    // wrong arguments end it with 2.
    if (!ResPack::parse(packBytes.data(), packBytes.size(), pack)) {
        std::fprintf(stderr, "kwed-fuzz-corpus: %s is not a whole pack\n", argv[1]);
        return 1;
    }
    g_out = argv[2];
    packSeeds(packBytes, pack);
    sheetSeeds(fs::path(argv[1]).parent_path());
    playerFileSeeds();
    if (argc == 4) gameWrittenSeeds(argv[3]);
    serverSeeds(pack, packBytes);
    textSeeds();
    std::printf("kwed-fuzz-corpus: %d seeds in %s\n", g_written, argv[2]);
    return 0;
}
