// kwed-server's database: the input is the file at the database's path, opened the way the server
// opens it (a SQLite database, an old state file to import, or anything else). The store either
// refuses it or loads a model whose ids hang together and whose sizes stay bounded; an old state
// file that its own reader takes is imported whole. A server then started on the same file takes
// it too, and a few requests for the loaded players get replies the client reads whole.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/ServerStateFile.h"
#include "tools/kwed-server/ServerStore.h"

namespace fs = std::filesystem;

namespace {

// The database's place for this process: in memory-backed /dev/shm when there is one.
const std::string& databasePath() {
    static const std::string path = [] {
        std::error_code ec;
        const fs::path dir = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        return (dir / ("kwed-store-fuzz." + std::to_string(::getpid()) + ".db")).string();
    }();
    return path;
}

void removeDatabase(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
    ::unlink(server_state::temporaryName(path, ::getpid()).c_str());
}

void checkModel(const GameServerModel& m, size_t inputSize) {
    FUZZ_CHECK(m.nextId >= GameServerModel::kFirstPlayerId);
    for (const auto& [id, p] : m.players) {
        FUZZ_CHECK(p.id == id && id > 0 && id < m.nextId);
        FUZZ_CHECK(p.name.size() <= ONLINE_NAME_SIZE);
        for (int32_t f : p.friends) FUZZ_CHECK(f != id && m.players.count(f));
        // Each mail's name and text are whole fixed-size fields the file holds.
        FUZZ_CHECK(p.mails.size() * (ONLINE_NAME_SIZE + ONLINE_TEXT_SIZE) <= inputSize);
    }
    for (const auto& match : m.matches) {
        FUZZ_CHECK(match.side[0] != match.side[1]);
        FUZZ_CHECK(m.players.count(match.side[0]) && m.players.count(match.side[1]));
        FUZZ_CHECK(match.state >= MS_SIDE0_NEW && match.state <= MS_SIDE0_REPLAY);
        FUZZ_CHECK(match.result >= MR_OPEN && match.result <= MR_SIDE1_WON);
        FUZZ_CHECK(match.boxOpened[0] <= 1 && match.boxOpened[1] <= 1);
        for (const auto& run : match.runs) {
            if (!run.present) FUZZ_CHECK(run.mapInfos.empty() && run.stateNodes.empty());
            FUZZ_CHECK(run.mapInfos.size() * net::wireSize<stuOnlineMapInfo_tag>() +
                           run.stateNodes.size() * net::wireSize<stuOnlineStateNode_tag>() <=
                       inputSize);
        }
    }
}

// The model as the import keeps it: a half without a run keeps none of its fields.
GameServerModel asImported(GameServerModel m) {
    for (auto& match : m.matches)
        for (auto& run : match.runs)
            if (!run.present) run = GameServerModel::RecordedRun();
    return m;
}

void checkReply(const std::vector<uint8_t>& body, int32_t requestType) {
    OnlineReply reply;
    FUZZ_CHECK(net::decodeReply(body, reply) == net::ReplyStatus::Ok);
    FUZZ_CHECK(reply.complete);
    FUZZ_CHECK(reply.type == net::replyTypeFor(requestType) || reply.type == RPL_NOTICE);
}

// A few requests that read (and change) what was loaded, for its first and last player.
void askServer(GameServer& server, const GameServerModel& model) {
    if (model.players.empty()) return;
    const int32_t a = model.players.begin()->first, b = model.players.rbegin()->first;
    const int32_t asks[] = {REQ_MAIL_BOX,    REQ_MATCH_LIST, REQ_RANK_LISTS, REQ_DOWNLOAD_RUN,
                            REQ_QUICK_MATCH, REQ_ADD_FRIEND, REQ_OPEN_BOX,   REQ_DELETE_FRIEND};
    OnlineRequest login = net::makeRequest(REQ_LOGIN, a);
    checkReply(server.handle(net::encodeRequest(login)), REQ_LOGIN);
    for (int32_t type : asks) checkReply(server.handle(net::encodeRequest(net::makeRequest(type, a, b))), type);
    OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, b, a);
    mail.text = "again?";
    checkReply(server.handle(net::encodeRequest(mail)), REQ_SEND_MAIL);
    checkReply(server.handle(net::encodeRequest(net::makeRequest(REQ_MAIL_BOX, a))), REQ_MAIL_BOX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = databasePath();
    removeDatabase(path);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    const std::vector<uint8_t> bytes(data, data + size);
    GameServerModel stateFileModel;
    std::string ignored;
    const bool isStateFile = server_state::decode(bytes, stateFileModel, ignored);

    GameServerModel loaded;
    bool taken = false;
    {
        ServerStore store;
        std::string error;
        bool imported = false;
        taken = store.open(path, error, &imported) && store.load(loaded, error);
        if (!taken) FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(!imported || isStateFile);
    }
    if (isStateFile) {
        FUZZ_CHECK(taken);
        FUZZ_CHECK(server_state::encode(loaded) == server_state::encode(asImported(stateFileModel)));
    }
    if (taken) {
        checkModel(loaded, size);
        // The file is a database now (an old state file was replaced by its import): the server
        // takes it as the store did.
        GameServer server([] { return int64_t(1700000000); });
        std::string error;
        FUZZ_CHECK(server.useDatabase(path, error));
        for (const auto& [id, p] : loaded.players) FUZZ_CHECK(server.hasPlayer(id));
        askServer(server, loaded);
    }
    removeDatabase(path);
    return 0;
}
