#pragma once
// The map records and tile definitions a track is built from, read through a loader (the resource
// pack in the game, byte tables in tests), parsed once and kept. A missing or broken record is
// refused and its reason logged once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "track/logic/MapRecord.h"
#include "track/logic/TileDefs.h"

class MapLibrary {
public:
    // Fills out with the inflated bytes of a data file; false when there is no such file.
    using Loader = std::function<bool(long id, std::vector<uint8_t>& out)>;
    using Log = std::function<void(const std::string&)>;

    static constexpr long kTileDefsId = 4;

    explicit MapLibrary(Loader loader, Log log = {});

    // Data file 4, or null when it is missing or broken.
    const TileDefs* tileDefs();
    // The record with this resource id, or null when it is missing or broken.
    std::shared_ptr<const MapRecord> record(long resId);
    // The tile size of the definitions, 0 without them.
    uint16_t tileSize();

    void log(const std::string& line) const;

private:
    Loader loader_;
    Log log_;
    bool tileDefsLoaded_ = false;
    std::unique_ptr<TileDefs> tileDefs_;
    std::map<long, std::shared_ptr<const MapRecord>> records_;  // null entries remember failures
};
