/*
 * Loads map data on first request through the injected loader and answers later requests from
 * memory. Both lookups cache the outcome whether it is a success or a failure, so a bad file costs
 * one load and one log line.
 */
#include "track/logic/MapLibrary.h"

MapLibrary::MapLibrary(Loader loader, Log log) : loader_(std::move(loader)), log_(std::move(log)) {}

void MapLibrary::log(const std::string& line) const {
    if (log_) log_(line);
}

const TileDefs* MapLibrary::tileDefs() {
    if (!tileDefsLoaded_) {
        // Set before the load is tried, so a failure is remembered too and later calls return null
        // without asking the loader again.
        tileDefsLoaded_ = true;
        std::vector<uint8_t> bytes;
        if (!loader_ || !loader_(kTileDefsId, bytes)) {
            log("tile definitions missing");
        } else {
            auto defs = std::make_unique<TileDefs>();
            std::string why;
            if (defs->parse(bytes.data(), bytes.size(), &why)) tileDefs_ = std::move(defs);
            else
                log("tile definitions refused: " + why);
        }
    }
    return tileDefs_.get();
}

uint16_t MapLibrary::tileSize() {
    const TileDefs* defs = tileDefs();
    return defs ? defs->tileSize() : 0;
}

std::shared_ptr<const MapRecord> MapLibrary::record(long resId) {
    auto it = records_.find(resId);
    if (it != records_.end()) return it->second;
    std::shared_ptr<const MapRecord> result;
    std::vector<uint8_t> bytes;
    if (!loader_ || !loader_(resId, bytes)) {
        log("map record " + std::to_string(resId) + " missing");
    } else {
        auto rec = std::make_shared<MapRecord>();
        std::string why;
        if (rec->parse(bytes.data(), bytes.size(), &why)) result = std::move(rec);
        else
            log("map record " + std::to_string(resId) + " refused: " + why);
    }
    // result is still null after a failed load or parse; storing it stops the next call from
    // retrying.
    records_[resId] = result;
    return result;
}
