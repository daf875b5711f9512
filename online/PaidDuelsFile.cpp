/*
 * Reads and writes one whole file under the writable path; neither call keeps state, so each load
 * reflects what is on disk.
 */
#include "online/PaidDuelsFile.h"

#include <cstdint>
#include <vector>

#include "core/DataFiles.h"
#include "engine/Log.h"

PaidDuels PaidDuelsFile::load() {
    PaidDuels paid;
    std::vector<uint8_t> bytes;
    const DataFiles::ReadResult how = DataFiles::readFile(DataFiles::writablePath() + kFile, bytes);
    // Leaves before the log line, so a file not yet written raises no message.
    if (how == DataFiles::ReadResult::Missing) return paid;
    if (how != DataFiles::ReadResult::Ok || !paid.decode(bytes))
        eng::log("%s could not be read: taken as empty", kFile);
    return paid;
}

bool PaidDuelsFile::save(const PaidDuels& paid) {
    if (DataFiles::writeFileAtomic(DataFiles::writablePath() + kFile, paid.encode())) return true;
    eng::log("%s could not be written", kFile);
    return false;
}
