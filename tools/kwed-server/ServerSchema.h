#pragma once
// The tables of kwed-server's database and the steps that bring a database of any earlier schema
// version to this one. The version is the database's user_version: 0 for a new, empty database.
// Each step runs in its own transaction together with the new version number, so a database is
// always at one whole version.
#include <string>

struct sqlite3;

namespace server_schema {

// The schema version this server writes. A database of a newer version is refused untouched.
constexpr int kVersion = 2;

// The database's schema version; false, with the reason, when it cannot be read.
[[nodiscard]] bool version(sqlite3* db, int& out, std::string& error);

// Whether this server can use the database, found by reading only: false, with the reason, for a
// database of a newer version and for one of version 0 that already holds tables (another
// program's). `at` is its version.
[[nodiscard]] bool usable(sqlite3* db, int& at, std::string& error);

// Brings the database to kVersion. False, with the reason, for a database of a newer version, for
// one of version 0 that already holds tables (another program's), and when a step fails (that
// step then leaves nothing behind).
[[nodiscard]] bool migrate(sqlite3* db, std::string& error);

}  // namespace server_schema
