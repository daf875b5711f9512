/*
 * Creates the server's SQLite tables and brings an older database up to the current layout. The
 * database carries its own version in SQLite's user_version, which selects the first step still to
 * run. usable only reads, and turns down a database this code must not touch; migrate calls it
 * first and then applies the missing steps in order, one transaction each. The caller owns the
 * connection and must have no transaction open on it when calling migrate, because SQLite does not
 * nest BEGIN.
 */
#include "tools/kwed-server/ServerSchema.h"

#include <sqlite3.h>

namespace server_schema {

namespace {

// steps[i] takes a database from version i to version i + 1. A new step is added at the end; the
// earlier ones stay as they are, since databases out there were made by them.
const char* const kSteps[kVersion] = {
    // 1: players with their friends and mail, matches with the recorded run of each half.
    "CREATE TABLE server ("
    "  id INTEGER PRIMARY KEY CHECK (id = 1),"
    "  next_player_id INTEGER NOT NULL);"
    "INSERT INTO server (id, next_player_id) VALUES (1, 1001);"
    "CREATE TABLE players ("
    "  id INTEGER PRIMARY KEY,"
    "  name TEXT NOT NULL,"
    "  level INTEGER NOT NULL,"
    "  role INTEGER NOT NULL,"
    "  weapon_id INTEGER NOT NULL,"
    "  head_gear_id INTEGER NOT NULL,"
    "  best_score INTEGER NOT NULL,"
    "  total_score INTEGER NOT NULL);"
    "CREATE TABLE friends ("
    "  player_id INTEGER NOT NULL REFERENCES players (id),"
    "  position INTEGER NOT NULL,"
    "  friend_id INTEGER NOT NULL REFERENCES players (id),"
    "  PRIMARY KEY (player_id, position));"
    "CREATE TABLE mails ("
    "  player_id INTEGER NOT NULL REFERENCES players (id),"
    "  position INTEGER NOT NULL,"
    "  from_id INTEGER NOT NULL,"
    "  from_name BLOB NOT NULL,"
    "  text BLOB NOT NULL,"
    "  PRIMARY KEY (player_id, position));"
    "CREATE TABLE matches ("
    "  id INTEGER PRIMARY KEY,"
    "  side0 INTEGER NOT NULL REFERENCES players (id),"
    "  side1 INTEGER NOT NULL REFERENCES players (id),"
    "  state INTEGER NOT NULL,"
    "  deadline INTEGER NOT NULL,"
    "  result INTEGER NOT NULL,"
    "  side0_score1 INTEGER NOT NULL,"
    "  side1_score1 INTEGER NOT NULL,"
    "  side1_score2 INTEGER NOT NULL,"
    "  side0_score2 INTEGER NOT NULL,"
    "  side0_box_opened INTEGER NOT NULL,"
    "  side1_box_opened INTEGER NOT NULL);"
    "CREATE TABLE runs ("
    "  match_id INTEGER NOT NULL REFERENCES matches (id),"
    "  side INTEGER NOT NULL CHECK (side IN (0, 1)),"
    "  player_id INTEGER NOT NULL,"
    "  role INTEGER NOT NULL,"
    "  weapon_id INTEGER NOT NULL,"
    "  head_gear_id INTEGER NOT NULL,"
    "  score INTEGER NOT NULL,"
    "  stage INTEGER NOT NULL,"
    "  map_infos BLOB NOT NULL,"
    "  state_nodes BLOB NOT NULL,"
    "  PRIMARY KEY (match_id, side));",
    // 2: the hash of each player's key; NULL for the players made before keys, who get one at
    // their next login.
    "ALTER TABLE players ADD COLUMN key_hash BLOB;",
};

// Runs one or more statements separated by semicolons, which is how a whole schema step goes
// through in one call. SQLite stops at the first statement that fails, and those before it stay in
// effect unless the caller rolls back.
bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // The message can be null, for instance when memory ran out, so the connection's own error
    // text stands in. The text is copied into error before it is freed.
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Counts the rows of sqlite_master, which lists indexes, views and triggers as well as tables.
// Only zero against non-zero matters to usable.
bool tableCount(sqlite3* db, int& out, std::string& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    // The row's column and the error text are both read before the statement is finalized, since
    // finalizing ends the row.
    const bool ok = sqlite3_step(st) == SQLITE_ROW;
    if (ok) out = sqlite3_column_int(st, 0);
    else
        error = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return ok;
}

}  // namespace

// SQLite reports user_version as 0 until something sets it, so 0 comes from a new, empty file and
// also from a database that never used the field. usable tells the two apart.
bool version(sqlite3* db, int& out, std::string& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    const bool ok = sqlite3_step(st) == SQLITE_ROW;
    if (ok) out = sqlite3_column_int(st, 0);
    else
        error = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return ok;
}

bool usable(sqlite3* db, int& at, std::string& error) {
    if (!version(db, at, error)) return false;
    // A newer layout may differ in ways these statements do not know, so it is refused rather than
    // opened. at still holds the version found.
    if (at > kVersion) {
        error = "the database is of schema version " + std::to_string(at) + ", newer than this server's " +
                std::to_string(kVersion) + "; use a newer kwed-server";
        return false;
    }
    if (at < 0) {
        error = "the database has the schema version " + std::to_string(at);
        return false;
    }
    // Version 0 is accepted only for an empty database; otherwise migrate would add its tables
    // among those of another program.
    if (at == 0) {
        int tables = 0;
        if (!tableCount(db, tables, error)) return false;
        if (tables != 0) {
            error = "a database of another program (it has tables but no kwed-server schema version)";
            return false;
        }
    }
    return true;
}

bool migrate(sqlite3* db, std::string& error) {
    int at = 0;
    if (!usable(db, at, error)) return false;
    // Starts at the version found: a database at version 1 skips kSteps[0] and begins with
    // kSteps[1], which adds key_hash. One already at kVersion runs nothing, so calling this at
    // every start is harmless.
    for (; at < kVersion; ++at) {
        // The version is a constant of ours, not outside text.
        const std::string bump = "PRAGMA user_version = " + std::to_string(at + 1) + ";";
        // IMMEDIATE takes the write lock at once, so a database locked by another writer fails
        // here, before the step has changed anything.
        if (!exec(db, "BEGIN IMMEDIATE", error)) return false;
        // The step and its new version number commit together. Were they apart, an interruption
        // between them would leave the tables made but the old number in place, and the next run
        // would fail on CREATE TABLE.
        if (!exec(db, kSteps[at], error) || !exec(db, bump.c_str(), error)) {
            // The rollback's own error goes to a separate string, so the reason the step failed
            // survives for the message below.
            std::string ignored;
            exec(db, "ROLLBACK", ignored);
            error = "schema step to version " + std::to_string(at + 1) + " failed: " + error;
            return false;
        }
        if (!exec(db, "COMMIT", error)) return false;
    }
    return true;
}

}  // namespace server_schema
