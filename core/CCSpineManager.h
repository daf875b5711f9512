#pragma once
// The skeleton definitions of data file 3, read once at start-up and answered by id.
#include <cstdint>
#include <vector>

#include "core/logic/SpineDefs.h"

class CCSpineManager {
public:
    static constexpr unsigned long kDataFile = 3;

    CCSpineManager() = default;
    ~CCSpineManager() { Clean(); }
    CCSpineManager(const CCSpineManager&) = delete;
    CCSpineManager& operator=(const CCSpineManager&) = delete;

    // The manager the definitions singleton owns.
    static CCSpineManager* shared();

    // Reads data file 3 of the pack; 0 (and no skeletons) when the pack has none, else 1.
    int Reload();
    // The same from file bytes (tests, tools).
    int ReloadFrom(const uint8_t* data, size_t size);
    // The definition with that id, or null.
    const stuSpineExp* GetRoleById(uint32_t id) const;
    void Clean() { skeletons_.clear(); }

    int skeletonCount() const { return static_cast<int>(skeletons_.size()); }
    const std::vector<stuSpineExp>& skeletons() const { return skeletons_; }

private:
    std::vector<stuSpineExp> skeletons_;
};
