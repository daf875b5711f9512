#pragma once
// kwed-server's database on SQLite: the rows behind GameServerModel. The server keeps its model in
// memory and, after each request, hands the store the players and matches that request changed; the
// store writes just those rows in one transaction, so a request's changes are kept together or not
// at all and the cost of a write does not grow with the number of players. At start the store loads
// the whole model.
//
// The database runs in WAL mode with synchronous=FULL: a commit that has returned survives a killed
// process and a lost machine alike. The database is held with an exclusive lock for as long as it is
// open, so a second server on the same file is refused instead of writing over the first one's rows.
//
// An old whole-state file (ServerStateFile) at the database's path is imported once: its model is
// written to a new database beside it (the file's temporary name), which then replaces it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "tools/kwed-server/GameServerModel.h"

struct sqlite3;

// What one request changed: players by id, matches by their row (GameServerModel::matchRow), and
// the rows of matches it dropped.
struct StoreChanges {
    std::set<int32_t> players;
    std::set<int64_t> matches;
    std::set<int64_t> droppedMatches;
    bool empty() const { return players.empty() && matches.empty() && droppedMatches.empty(); }
    void clear() {
        players.clear();
        matches.clear();
        droppedMatches.clear();
    }
};

class ServerStore {
public:
    ServerStore();
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    // Opens the database at path, creating it when there is no file, and brings its schema up to
    // date. An old state file there is imported first (`imported` says so). False, with the reason,
    // for a file that is neither, a broken state file, a database of a newer schema version or one
    // another server holds; the file is then left as it was.
    [[nodiscard]] bool open(const std::string& path, std::string& error, bool* imported = nullptr);
    // The whole model from the database; false, with the reason, for rows that do not hang together.
    [[nodiscard]] bool load(GameServerModel& out, std::string& error);
    // Writes the named players' and matches' rows and the next player id, in one transaction.
    [[nodiscard]] bool write(const GameServerModel& model, const StoreChanges& changes, std::string& error);
    // Folds the write-ahead log into the database and cuts it to nothing; false when it could not.
    // A failed write does this by itself, and, when it could not, the next write does it first.
    bool truncateLog();
    // Writes every row of the model, in one transaction: for an import and for seeding a database.
    [[nodiscard]] bool writeAll(const GameServerModel& model, std::string& error);

private:
    struct Statements;
    void close();
    bool openFile(const std::string& path, bool durable, std::string& error);
    bool importStateFile(const std::string& path, std::string& error);
    bool writeRows(const GameServerModel& model, const StoreChanges& changes, std::string& error);

    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    bool logToTruncate_ = false;
};
