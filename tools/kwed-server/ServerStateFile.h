#pragma once
// The game server's state on disk, so that a restarted kwed-server keeps its players, mail and
// matches. Our own little-endian format: a magic, a version, the length and CRC-32 of the body, then
// the body field by field. Reading checks every count against what is left, every value against its
// range and the ids against each other; a file that fails any check is refused as a whole.
// Writing goes to a temporary file beside the target, which is then renamed over it.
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
// Writes bytes to path through a temporary file and a rename; false, with the reason, on any failure
// (the old file is then untouched).
[[nodiscard]] bool writeAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

// The temporary file that writeAtomically uses for path in process pid: path + ".tmp." + pid.
std::string temporaryName(const std::string& path, pid_t pid);
// Removes what writes to path left behind in processes that were killed: the regular files beside
// path named temporaryName(path, pid) for a pid no process has any more. Another name, a link, a
// directory, or the file of a live process (this one, or another server on the same file) is kept.
// The paths removed.
std::vector<std::string> removeStaleTemporaries(const std::string& path);

}  // namespace server_state
