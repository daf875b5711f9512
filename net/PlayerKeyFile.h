#pragma once
// The player's key on disk: a small file of its own in the data directory (net::PlayerKeyRecord),
// readable by its owner only, replaced whole through a temporary file ("<name>.tmp" and six
// letters or digits) that is renamed over it once written and synced. The key is never logged.
#include <string>

#include "net/logic/PlayerKey.h"

class PlayerKeyFile {
public:
    enum class Loaded { Ok, Missing, Broken };

    // Reads the file at path; out is set only when it is Ok. A file that cannot be read, is of the
    // wrong size or does not hold a key is Broken, and is left as it is.
    static Loaded load(const std::string& path, net::PlayerKeyRecord& out);
    // Replaces the file at path with the record; false, the old file untouched, when any step failed.
    [[nodiscard]] static bool store(const std::string& path, const net::PlayerKeyRecord& record);
};
