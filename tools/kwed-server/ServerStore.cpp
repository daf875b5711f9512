/*
 * Keeps the game server's model in a SQLite database, and turns an old state file found at the
 * same path into one. open looks at the file's first bytes and imports if it must; openFile then
 * locks, checks and migrates the database and prepares the statements. write puts the changed rows
 * of a model into one transaction. load reads the tables into a new model, players and matches
 * before the rows that name them, and checks them on the way. These methods share one connection,
 * so open has to succeed before write or load can.
 */
#include "tools/kwed-server/ServerStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "tools/kwed-server/PlayerKeys.h"
#include "tools/kwed-server/ServerSchema.h"
#include "tools/kwed-server/ServerStateFile.h"

namespace {

constexpr char kSqliteMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// What a file at the database's path holds, by its first bytes.
enum class FileKind { Missing, Database, StateFile, Other, Unreadable };

FileKind kindOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? FileKind::Missing : FileKind::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileKind::Unreadable;
    char head[sizeof kSqliteMagic] = {};
    in.read(head, sizeof head);
    const auto got = static_cast<size_t>(in.gcount());
    if (got == 0) return FileKind::Database;  // an empty file is an empty database
    // Eight bytes settle a state file, whereas a database needs all 16: a file of 10 bytes can be
    // a StateFile, which decode then refuses as too short, but not a Database.
    if (got >= sizeof server_state::kMagic && std::memcmp(head, server_state::kMagic, sizeof server_state::kMagic) == 0)
        return FileKind::StateFile;
    if (got == sizeof head && std::memcmp(head, kSqliteMagic, sizeof head) == 0) return FileKind::Database;
    return FileKind::Other;
}

// One prepared statement, finalized with its owner.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepare(sqlite3* db, const char* sql, std::string& error) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) == SQLITE_OK) return true;
        error = std::string("cannot prepare a statement: ") + sqlite3_errmsg(db);
        return false;
    }
    // Parameters count from 1, while the columns read by i64, text and the others count from 0.
    // The binders return the statement so that calls can be chained up to run.
    Statement& bind(int at, int64_t v) {
        sqlite3_bind_int64(st_, at, v);
        return *this;
    }
    Statement& bindText(int at, const std::string& v) {
        sqlite3_bind_text(st_, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // NULL for no bytes.
    Statement& bindBlobOrNull(int at, const std::vector<uint8_t>& bytes) {
        if (bytes.empty()) sqlite3_bind_null(st_, at);
        else
            sqlite3_bind_blob(st_, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindBlob(int at, const void* data, size_t size) {
        // A zero-length blob still has to be a blob, not NULL.
        static const uint8_t kNone = 0;
        // An empty vector's data() may be null, and SQLite binds a null pointer as NULL. The
        // address of kNone with length 0 gives an empty blob.
        sqlite3_bind_blob(st_, at, size ? data : &kNone, static_cast<int>(size), SQLITE_TRANSIENT);
        return *this;
    }
    // Runs a statement that returns no rows; false, with the reason, when it fails.
    bool run(sqlite3* db, std::string& error) {
        // The step's code is kept first, as it decides the outcome. Resetting and clearing happen
        // on failure too, so the statement is ready for the next row and no value of this one can
        // slip into it.
        const int rc = sqlite3_step(st_);
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        if (rc == SQLITE_DONE) return true;
        error = sqlite3_errmsg(db);
        return false;
    }
    // The next row of a query: true while there is one. done() then tells whether it ended well.
    bool next() {
        // The code is stored because false has two meanings, the end of the rows and an error.
        // load asks done() after its loops, so that a list broken off half way is not taken for
        // whole.
        rc_ = sqlite3_step(st_);
        return rc_ == SQLITE_ROW;
    }
    bool done() const { return rc_ == SQLITE_DONE; }
    bool isNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }
    void reset() { sqlite3_reset(st_); }
    int64_t i64(int col) const { return sqlite3_column_int64(st_, col); }
    // Keeps the low 32 bits, so 4294967297 would read as 1; load checks the column with fitsI32
    // before it calls this.
    int32_t i32(int col) const { return static_cast<int32_t>(sqlite3_column_int64(st_, col)); }
    bool fitsI32(int col) const {
        const int64_t v = i64(col);
        // The type is tested as well, because SQLite reads NULL, and text that is no number, as 0,
        // which would pass the range.
        return sqlite3_column_type(st_, col) == SQLITE_INTEGER && v >= INT32_MIN && v <= INT32_MAX;
    }
    std::vector<uint8_t> blob(int col) const {
        // The pointer is asked for before the length, the order SQLite advises in case the value
        // has to be converted. It is valid until the next step or reset, hence the copy. An empty
        // blob comes back as a null pointer and so looks like NULL here; isNull tells the two
        // apart.
        const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(st_, col));
        const int n = sqlite3_column_bytes(st_, col);
        return p && n > 0 ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>();
    }
    std::string text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
        const int n = sqlite3_column_bytes(st_, col);
        return p ? std::string(p, static_cast<size_t>(n)) : std::string();
    }

private:
    sqlite3_stmt* st_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Runs one fixed pragma to its end, whatever rows it answers with; its text is ours.
bool runOnce(sqlite3* db, const char* sql, std::string& error) {
    Statement st;
    if (!st.prepare(db, sql, error)) return false;
    while (st.next()) {
    }
    if (st.done()) return true;
    error = sqlite3_errmsg(db);
    return false;
}

// A one-row pragma's answer as text; empty when it gives none.
std::string pragmaAnswer(sqlite3* db, const char* sql, std::string& error) {
    Statement st;
    if (!st.prepare(db, sql, error)) return {};
    // After a first row the code is SQLITE_ROW, so done() is false although nothing failed. That
    // is why the error is set just when there was no answer either.
    std::string answer = st.next() ? st.text(0) : std::string();
    if (!st.done() && answer.empty()) error = sqlite3_errmsg(db);
    st.reset();
    return answer;
}

// No count goes in front, unlike the lists of the state file: decodedList gets it from the blob's
// length.
template <class T>
std::vector<uint8_t> encodedList(const std::vector<T>& items) {
    std::vector<uint8_t> bytes;
    net::WireWriter w(bytes);
    net::encodeList(w, items);
    return bytes;
}

// Whole records only: a blob of another length is refused.
template <class T>
bool decodedList(const std::vector<uint8_t>& bytes, std::vector<T>& out) {
    // With 8-byte records, 40 bytes give 5 records and 41 are refused; the division alone would
    // drop the last byte unnoticed.
    if (bytes.size() % net::wireSize<T>() != 0) return false;
    net::WireReader r(bytes);
    return net::decodeList(r, static_cast<int32_t>(bytes.size() / net::wireSize<T>()), out);
}

// A read-only descriptor is enough for fsync on Linux, and a directory cannot be opened for
// writing, so one function serves the database file and the directory that holds it.
bool syncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// The statements of write and writeRows, prepared once for an open database and then reused. Their
// destructors finalize them, so they have to go before the connection does.
struct ServerStore::Statements {
    Statement begin, commit, rollback;
    Statement setNextId, upsertPlayer, deleteFriends, insertFriend, deleteMails, insertMail;
    Statement upsertMatch, deleteRun, upsertRun, deleteRuns, deleteMatch;

    // Fails on a table or column that does not exist, so the schema must be migrated first. BEGIN
    // IMMEDIATE takes the write lock at once, not at the first changed row. Players and matches
    // are updated in place on a known id; INSERT OR REPLACE, used for runs, deletes the old row
    // first, which could disturb rows that refer to it.
    bool prepare(sqlite3* db, std::string& error) {
        return begin.prepare(db, "BEGIN IMMEDIATE", error) && commit.prepare(db, "COMMIT", error) &&
               rollback.prepare(db, "ROLLBACK", error) &&
               setNextId.prepare(db, "UPDATE server SET next_player_id = ?1 WHERE id = 1", error) &&
               upsertPlayer.prepare(db,
                                    "INSERT INTO players (id, name, level, role, weapon_id, head_gear_id, best_score,"
                                    " total_score, key_hash) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
                                    " ON CONFLICT (id) DO UPDATE SET name = excluded.name, level = excluded.level,"
                                    " role = excluded.role, weapon_id = excluded.weapon_id,"
                                    " head_gear_id = excluded.head_gear_id, best_score = excluded.best_score,"
                                    " total_score = excluded.total_score, key_hash = excluded.key_hash",
                                    error) &&
               deleteFriends.prepare(db, "DELETE FROM friends WHERE player_id = ?1", error) &&
               insertFriend.prepare(db, "INSERT INTO friends (player_id, position, friend_id) VALUES (?1, ?2, ?3)",
                                    error) &&
               deleteMails.prepare(db, "DELETE FROM mails WHERE player_id = ?1", error) &&
               insertMail.prepare(db,
                                  "INSERT INTO mails (player_id, position, from_id, from_name, text)"
                                  " VALUES (?1, ?2, ?3, ?4, ?5)",
                                  error) &&
               upsertMatch.prepare(db,
                                   "INSERT INTO matches (id, side0, side1, state, deadline, result, side0_score1,"
                                   " side1_score1, side1_score2, side0_score2, side0_box_opened, side1_box_opened)"
                                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"
                                   " ON CONFLICT (id) DO UPDATE SET side0 = excluded.side0, side1 = excluded.side1,"
                                   " state = excluded.state, deadline = excluded.deadline, result = excluded.result,"
                                   " side0_score1 = excluded.side0_score1, side1_score1 = excluded.side1_score1,"
                                   " side1_score2 = excluded.side1_score2, side0_score2 = excluded.side0_score2,"
                                   " side0_box_opened = excluded.side0_box_opened,"
                                   " side1_box_opened = excluded.side1_box_opened",
                                   error) &&
               deleteRun.prepare(db, "DELETE FROM runs WHERE match_id = ?1 AND side = ?2", error) &&
               deleteRuns.prepare(db, "DELETE FROM runs WHERE match_id = ?1", error) &&
               deleteMatch.prepare(db, "DELETE FROM matches WHERE id = ?1", error) &&
               upsertRun.prepare(db,
                                 "INSERT OR REPLACE INTO runs (match_id, side, player_id, role, weapon_id,"
                                 " head_gear_id, score, stage, map_infos, state_nodes)"
                                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                                 error);
    }
};

ServerStore::ServerStore() = default;

ServerStore::~ServerStore() { close(); }

// Statements go first: sqlite3_close refuses with SQLITE_BUSY while one of them is not finalized,
// and the database would stay open and locked. With nothing open this does nothing, so it can be
// called repeatedly.
void ServerStore::close() {
    statements_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool ServerStore::open(const std::string& path, std::string& error, bool* imported) {
    close();
    if (imported) *imported = false;
    switch (kindOf(path)) {
        case FileKind::Missing:
        case FileKind::Database: break;
        case FileKind::StateFile:
            if (!importStateFile(path, error)) return false;
            // Set before the new database is opened, so it stays true when openFile then fails:
            // the old file has been replaced by then.
            if (imported) *imported = true;
            break;
        case FileKind::Unreadable: error = "cannot be read"; return false;
        case FileKind::Other: error = "neither a kwed-server database nor an old state file"; return false;
    }
    return openFile(path, true, error);
}

bool ServerStore::openFile(const std::string& path, bool durable, std::string& error) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, to carry the message, and
        // it must be closed all the same. A null pointer means there was no memory for one.
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        close();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    auto fail = [this, &error](const std::string& why) {
        error = why;
        close();
        return false;
    };
    // The lock is taken with the first read and held until the database is closed.
    if (durable && !runOnce(db_, "PRAGMA locking_mode = EXCLUSIVE", error)) return fail(error);
    // Refused before anything is written to it.
    int version = 0;
    if (!server_schema::usable(db_, version, error)) {
        // The low byte holds the primary code: SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff is 5,
        // SQLITE_BUSY. The first read of the database happens in usable, so a lock held by another
        // process shows up here.
        if ((sqlite3_extended_errcode(db_) & 0xff) == SQLITE_BUSY)
            return fail("another kwed-server holds this database");
        return fail(error);
    }
    // Without durable there is no journal, so a failed write cannot be rolled back;
    // importStateFile deletes the half-built file in that case.
    if (durable) {
        if (pragmaAnswer(db_, "PRAGMA journal_mode = WAL", error) != "wal")
            return fail("cannot use a write-ahead log" + (error.empty() ? std::string() : ": " + error));
        // In WAL mode FULL syncs the log at each commit, whereas NORMAL could lose the last
        // commits in a power cut.
        if (!runOnce(db_, "PRAGMA synchronous = FULL", error)) return fail(error);
        // The log is folded back into the database every few pages and cut back to a small size,
        // so it never holds more than a little of the disk.
        if (!runOnce(db_, "PRAGMA wal_autocheckpoint = 256", error) ||
            !runOnce(db_, "PRAGMA journal_size_limit = 1048576", error))
            return fail(error);
    } else {
        // A database being built to replace a file: written whole, then synced and renamed.
        if (!runOnce(db_, "PRAGMA journal_mode = OFF", error) || !runOnce(db_, "PRAGMA synchronous = OFF", error))
            return fail(error);
    }
    if (!runOnce(db_, "PRAGMA foreign_keys = ON", error)) return fail(error);
    if (!server_schema::migrate(db_, error)) return fail(error);
    statements_ = std::make_unique<Statements>();
    if (!statements_->prepare(db_, error)) return fail(error);
    return true;
}

bool ServerStore::importStateFile(const std::string& path, std::string& error) {
    GameServerModel model;
    bool existed = false;
    if (!server_state::load(path, model, existed, error)) {
        error = "old state file not imported: " + error;
        return false;
    }
    // The new database is built under the temporary name that a killed server's leftovers are
    // removed by, and takes the old file's place only when it is whole and on disk.
    const std::string temp = server_state::temporaryName(path, ::getpid());
    ::unlink(temp.c_str());
    // writeAll needs the statements that openFile prepares, and is skipped when opening fails.
    // close follows in both cases, so that SQLite has let go of the file before it is synced and
    // renamed.
    bool ok = openFile(temp, false, error) && writeAll(model, error);
    close();
    // The contents go to disk before the name changes. Renamed first, a power cut could leave path
    // naming a database that was not written out, with the old file gone. rename itself swaps the
    // two in one step.
    if (ok && !syncFile(temp)) {
        ok = false;
        error = temp + ": " + std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = path + ": " + std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = "old state file not imported: " + error;
        return false;
    }
    const std::filesystem::path dir = std::filesystem::path(path).has_parent_path()
                                          ? std::filesystem::path(path).parent_path()
                                          : std::filesystem::path(".");
    // Puts the rename itself on disk. The result is not used, since the new database is already in
    // place.
    syncFile(dir.string());
    return true;
}

bool ServerStore::write(const GameServerModel& model, const StoreChanges& changes, std::string& error) {
    if (!db_) {
        error = "no database open";
        return false;
    }
    Statements& s = *statements_;
    // After a refused write the log is cut back before anything else is written, as soon as the
    // disk lets it be.
    if (logToTruncate_) logToTruncate_ = !truncateLog();
    if (!s.begin.run(db_, error)) return false;
    if (!writeRows(model, changes, error) || !s.commit.run(db_, error)) {
        std::string ignored;
        // For some errors, a full disk among them, SQLite may have rolled back by itself;
        // autocommit is then on again and a ROLLBACK would fail. Its message goes to ignored so
        // that error keeps the first cause.
        if (!sqlite3_get_autocommit(db_)) (void)s.rollback.run(db_, ignored);
        // Comes after the rollback, because SQLite refuses a checkpoint while this connection has
        // a write transaction open.
        logToTruncate_ = !truncateLog();
        return false;
    }
    return true;
}

bool ServerStore::truncateLog() {
    // A write refused for want of space leaves the log as large as it grew: folding it into the
    // database and cutting it to nothing gives the space back, so a later write can succeed once
    // the disk has room again.
    if (!db_) return false;
    int logPages = -1, folded = -1;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logPages, &folded);
    return rc == SQLITE_OK;
}

bool ServerStore::writeAll(const GameServerModel& model, std::string& error) {
    StoreChanges all;
    for (const auto& entry : model.players) all.players.insert(entry.first);
    for (size_t i = 0; i < model.matches.size(); ++i) all.matches.insert(model.matchRow(i));
    return write(model, all, error);
}

bool ServerStore::writeRows(const GameServerModel& model, const StoreChanges& changes, std::string& error) {
    Statements& s = *statements_;
    // Written with every set of changes, in the same transaction as the players, so a stored next
    // id does not fall behind the players stored with it.
    if (!s.setNextId.bind(1, model.nextId).run(db_, error)) return false;
    // Every player's own row first: friend lists and matches refer to them.
    for (int32_t id : changes.players) {
        auto it = model.players.find(id);
        if (it == model.players.end()) continue;
        const GameServerModel::Player& p = it->second;
        if (!s.upsertPlayer.bind(1, p.id)
                 .bindText(2, p.name)
                 .bind(3, p.level)
                 .bind(4, p.role)
                 .bind(5, p.weaponId)
                 .bind(6, p.headGearId)
                 .bind(7, p.bestScore)
                 .bind(8, p.totalScore)
                 .bindBlobOrNull(9, p.keyHash)
                 .run(db_, error))
            return false;
    }
    // A second pass, since new players can name each other: if 7 and 9 become friends in one
    // write, the row of 7's list that names 9 needs 9 in players first.
    for (int32_t id : changes.players) {
        auto it = model.players.find(id);
        if (it == model.players.end()) continue;
        const GameServerModel::Player& p = it->second;
        // Lists are replaced whole: the old rows go, then the present ones are numbered from 0.
        // load sorts by that position, so the order is kept and a removed entry leaves no gap.
        if (!s.deleteFriends.bind(1, id).run(db_, error) || !s.deleteMails.bind(1, id).run(db_, error)) return false;
        for (size_t i = 0; i < p.friends.size(); ++i)
            if (!s.insertFriend.bind(1, id).bind(2, static_cast<int64_t>(i)).bind(3, p.friends[i]).run(db_, error))
                return false;
        for (size_t i = 0; i < p.mails.size(); ++i) {
            const stuOnlineMail_tag& m = p.mails[i];
            // The two text fields are stored at their full width, whatever follows the text
            // included; load refuses a field of another length.
            if (!s.insertMail.bind(1, id)
                     .bind(2, static_cast<int64_t>(i))
                     .bind(3, m.fromId)
                     .bindBlob(4, m.fromName, sizeof m.fromName)
                     .bindBlob(5, m.text, sizeof m.text)
                     .run(db_, error))
                return false;
        }
    }
    // Runs are deleted before the match whose id they carry, so that no run is left without its
    // match.
    for (int64_t rowId : changes.droppedMatches)
        if (!s.deleteRuns.bind(1, rowId).run(db_, error) || !s.deleteMatch.bind(1, rowId).run(db_, error)) return false;
    for (int64_t rowId : changes.matches) {
        // Rows grow with the list: the match of a row is found by halving.
        size_t lo = 0, hi = model.matches.size();
        // Finds the first row not below rowId. With rows 3, 5, 9 and rowId 5, mid 1 gives 5 and hi
        // becomes 1; mid 0 gives 3 and lo becomes 1, where the search ends. For rowId 4 it ends
        // there too, and the comparison after the loop skips it.
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (model.matchRow(mid) < rowId) lo = mid + 1;
            else
                hi = mid;
        }
        if (lo >= model.matches.size() || model.matchRow(lo) != rowId) continue;
        const GameServerModel::Match& m = model.matches[lo];
        if (!s.upsertMatch.bind(1, rowId)
                 .bind(2, m.side[0])
                 .bind(3, m.side[1])
                 .bind(4, m.state)
                 .bind(5, m.deadline)
                 .bind(6, m.result)
                 .bind(7, m.side0Score1)
                 .bind(8, m.side1Score1)
                 .bind(9, m.side1Score2)
                 .bind(10, m.side0Score2)
                 .bind(11, m.boxOpened[0])
                 .bind(12, m.boxOpened[1])
                 .run(db_, error))
            return false;
        for (int side = 0; side < 2; ++side) {
            const GameServerModel::RecordedRun& run = m.runs[side];
            // An earlier write may have stored a run for this side, so an absent one is deleted
            // and not just passed over.
            if (!run.present) {
                if (!s.deleteRun.bind(1, rowId).bind(2, side).run(db_, error)) return false;
                continue;
            }
            const std::vector<uint8_t> maps = encodedList(run.mapInfos);
            const std::vector<uint8_t> nodes = encodedList(run.stateNodes);
            if (!s.upsertRun.bind(1, rowId)
                     .bind(2, side)
                     .bind(3, run.head.playerId)
                     .bind(4, run.head.role)
                     .bind(5, run.head.weaponId)
                     .bind(6, run.head.headGearId)
                     .bind(7, run.head.score)
                     .bind(8, run.head.stage)
                     .bindBlob(9, maps.data(), maps.size())
                     .bindBlob(10, nodes.data(), nodes.size())
                     .run(db_, error))
                return false;
        }
    }
    return true;
}

bool ServerStore::load(GameServerModel& out, std::string& error) {
    if (!db_) {
        error = "no database open";
        return false;
    }
    // Filled aside and moved to out at the end, so a failure on the way leaves the caller's model
    // as it was.
    GameServerModel model;
    auto broken = [&error](const std::string& why) {
        error = "database rows broken: " + why;
        return false;
    };
    {
        Statement st;
        if (!st.prepare(db_, "SELECT next_player_id FROM server WHERE id = 1", error)) return false;
        if (!st.next() || !st.fitsI32(0)) return broken("no next player id");
        model.nextId = st.i32(0);
        st.reset();
        if (model.nextId < GameServerModel::kFirstPlayerId) return broken("next player id out of range");
    }
    {
        Statement st;
        if (!st.prepare(db_,
                        "SELECT id, name, level, role, weapon_id, head_gear_id, best_score, total_score, key_hash"
                        " FROM players",
                        error))
            return false;
        while (st.next()) {
            // Column 1 is the name and total_score in column 7 is 64 bits wide, so both are left
            // out of the 32-bit check.
            for (int col = 0; col < 7; ++col)
                if (col != 1 && !st.fitsI32(col)) return broken("a player's value out of range");
            GameServerModel::Player p;
            p.id = st.i32(0);
            p.name = st.text(1);
            p.level = st.i32(2);
            p.role = st.i32(3);
            p.weaponId = st.i32(4);
            p.headGearId = st.i32(5);
            p.bestScore = st.i32(6);
            p.totalScore = st.i64(7);
            if (p.id <= 0 || p.id >= model.nextId) return broken("player id " + std::to_string(p.id) + " out of range");
            if (p.name.size() > ONLINE_NAME_SIZE) return broken("a player name longer than 32 bytes");
            // NULL is what writeRows stores for a player with an empty key hash. A blob that is
            // there must have the exact length, so a shortened hash is not taken for a missing
            // one.
            if (st.isNull(8)) {
                p.keyHash.clear();
            } else {
                p.keyHash = st.blob(8);
                if (p.keyHash.size() != player_keys::kHashBytes) return broken("a player's key hash of the wrong size");
            }
            model.players.emplace(p.id, std::move(p));
        }
        if (!st.done()) return (error = sqlite3_errmsg(db_)), false;
    }
    {
        Statement st;
        if (!st.prepare(db_, "SELECT player_id, friend_id FROM friends ORDER BY player_id, position", error))
            return false;
        while (st.next()) {
            // An id beyond 32 bits would be cut to another player's.
            if (!st.fitsI32(0) || !st.fitsI32(1)) return broken("a friend list names a wrong id");
            auto it = model.players.find(st.i32(0));
            const int32_t friendId = st.i32(1);
            if (it == model.players.end() || friendId == it->first || !model.players.count(friendId))
                return broken("a friend list names a wrong id");
            it->second.friends.push_back(friendId);
        }
        if (!st.done()) return (error = sqlite3_errmsg(db_)), false;
    }
    {
        Statement st;
        if (!st.prepare(db_, "SELECT player_id, from_id, from_name, text FROM mails ORDER BY player_id, position",
                        error))
            return false;
        while (st.next()) {
            if (!st.fitsI32(0) || !st.fitsI32(1)) return broken("a mail's id out of range");
            auto it = model.players.find(st.i32(0));
            if (it == model.players.end()) return broken("a mail to nobody");
            stuOnlineMail_tag mail;
            mail.fromId = st.i32(1);
            const std::vector<uint8_t> name = st.blob(2), text = st.blob(3);
            if (name.size() != sizeof mail.fromName || text.size() != sizeof mail.text)
                return broken("a mail field of the wrong size");
            std::memcpy(mail.fromName, name.data(), name.size());
            std::memcpy(mail.text, text.data(), text.size());
            it->second.mails.push_back(mail);
        }
        if (!st.done()) return (error = sqlite3_errmsg(db_)), false;
    }
    {
        Statement st;
        if (!st.prepare(db_,
                        "SELECT id, side0, side1, state, deadline, result, side0_score1, side1_score1, side1_score2,"
                        " side0_score2, side0_box_opened, side1_box_opened FROM matches ORDER BY id",
                        error))
            return false;
        while (st.next()) {
            for (int col = 1; col < 12; ++col)
                if (!st.fitsI32(col)) return broken("a match value out of range");
            const int64_t rowId = st.i64(0);
            // Ids must rise but may have gaps, such as 3, 5, 9 after deletions. The binary
            // searches in writeRows and for the runs below depend on this order.
            if (rowId < 1 || (!model.matches.empty() && rowId <= model.matches.back().rowId))
                return broken("match ids not in sequence");
            GameServerModel::Match m;
            m.rowId = rowId;
            m.side[0] = st.i32(1);
            m.side[1] = st.i32(2);
            m.state = st.i32(3);
            m.deadline = st.i32(4);
            m.result = st.i32(5);
            m.side0Score1 = st.i32(6);
            m.side1Score1 = st.i32(7);
            m.side1Score2 = st.i32(8);
            m.side0Score2 = st.i32(9);
            const int32_t box0 = st.i32(10), box1 = st.i32(11);
            if (m.side[0] == m.side[1] || !model.players.count(m.side[0]) || !model.players.count(m.side[1]))
                return broken("a match names a wrong player");
            if (m.state < MS_SIDE0_NEW || m.state > MS_SIDE0_REPLAY) return broken("a match state out of range");
            if (m.result < MR_OPEN || m.result > MR_SIDE1_WON) return broken("a match result out of range");
            // Checked while still 32 bits wide: cut to uint8_t first, 256 would pass as 0.
            if (box0 < 0 || box0 > 1 || box1 < 0 || box1 > 1) return broken("a box flag out of range");
            m.boxOpened[0] = static_cast<uint8_t>(box0);
            m.boxOpened[1] = static_cast<uint8_t>(box1);
            model.matches.push_back(std::move(m));
        }
        if (!st.done()) return (error = sqlite3_errmsg(db_)), false;
    }
    {
        Statement st;
        if (!st.prepare(db_,
                        "SELECT match_id, side, player_id, role, weapon_id, head_gear_id, score, stage, map_infos,"
                        " state_nodes FROM runs",
                        error))
            return false;
        while (st.next()) {
            // Both are read at 64 bits, and side is checked before it indexes runs, so a large
            // value cannot be cut down to 0 or 1.
            const int64_t matchId = st.i64(0), side = st.i64(1);
            auto at = std::lower_bound(model.matches.begin(), model.matches.end(), matchId,
                                       [](const GameServerModel::Match& m, int64_t id) { return m.rowId < id; });
            if (at == model.matches.end() || at->rowId != matchId || side < 0 || side > 1)
                return broken("a run of no match");
            for (int col = 2; col < 8; ++col)
                if (!st.fitsI32(col)) return broken("a run's value out of range");
            GameServerModel::RecordedRun& run = at->runs[side];
            run.present = true;
            // Filled by position: the columns from player_id to stage must stay in the order in
            // which the head declares its fields.
            run.head = {st.i32(2), st.i32(3), st.i32(4), st.i32(5), st.i32(6), st.i32(7)};
            if (!decodedList(st.blob(8), run.mapInfos) || !decodedList(st.blob(9), run.stateNodes))
                return broken("a recorded run's records cut short");
        }
        if (!st.done()) return (error = sqlite3_errmsg(db_)), false;
    }
    out = std::move(model);
    return true;
}
