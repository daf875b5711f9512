#pragma once
// The whole-state file of earlier kwed-servers, which a server now reads once to import it into its
// database (ServerStore). Our own little-endian format: a magic, a version, the length and CRC-32
// of the body, then the body field by field. Reading checks every count against what is left, every
// value against its range and the ids against each other; a file that fails any check is refused as
// a whole. encode() writes the same format, for the tests and for comparing models.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/kwed-server/GameServerModel.h"

namespace server_state {

constexpr char kMagic[8] = {'K', 'W', 'E', 'D', 'S', 'R', 'V', '1'};
constexpr uint32_t kVersion = 1;
constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

std::vector<uint8_t> encode(const GameServerModel& model);
// False, with the reason, for bytes that are not a whole, consistent state; out is left alone then.
[[nodiscard]] bool decode(const std::vector<uint8_t>& bytes, GameServerModel& out, std::string& error);

// Reads the file at path. A missing file gives an empty model and true; `existed` tells which.
[[nodiscard]] bool load(const std::string& path, GameServerModel& out, bool& existed, std::string& error);
// The temporary file that replaces path, written in process pid: path + ".tmp." + pid. The import
// builds the new database under this name.
std::string temporaryName(const std::string& path, pid_t pid);
// Removes what writes to path left behind in processes that were killed: the regular files beside
// path named temporaryName(path, pid) for a pid no process has any more. Another name, a link, a
// directory, or the file of a live process (this one, or another server on the same file) is kept.
// The paths removed.
std::vector<std::string> removeStaleTemporaries(const std::string& path);

}  // namespace server_state
