#pragma once
// The record of paid duels (PaidDuels) in the writable directory, beside the save file: read
// whole, written atomically. A missing file is an empty record; a broken one is logged and read
// as empty.
#include "online/logic/PaidDuels.h"

class PaidDuelsFile {
public:
    static constexpr const char* kFile = "duels_paid.dat";

    static PaidDuels load();
    // False, logged, when the file could not be written (the old one stays).
    [[nodiscard]] static bool save(const PaidDuels& paid);
};
