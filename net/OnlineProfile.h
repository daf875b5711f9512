#pragma once
// What the server client reads and writes in the player profile: the server id, and the fields of the
// daily reward. The profile implements it and hands it to CUserData.
#include <cstdint>

#include "net/logic/DailyLoginReward.h"

class OnlineProfile {
public:
    virtual ~OnlineProfile() = default;
    virtual int32_t onlinePlayerId() const = 0;
    // Keeps the id the server gave and writes the save file at once; false when the write failed.
    virtual bool storeOnlinePlayerId(int32_t playerId) = 0;
    virtual net::DailyLoginState dailyLoginState() const = 0;
    // Writes the state back into the profile, then saves the save record and then the settings.
    virtual bool storeDailyLoginState(const net::DailyLoginState& state) = 0;
};
