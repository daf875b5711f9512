#pragma once
// The player profile as the server client sees it: CCTotalManager's server id and daily-reward
// fields behind the OnlineProfile interface. CCTotalManager hands its own to its userData.
#include "net/OnlineProfile.h"

class CCTotalManager;

class TotalManagerProfile : public OnlineProfile {
public:
    explicit TotalManagerProfile(CCTotalManager& profile) : profile_(profile) {}
    int32_t onlinePlayerId() const override;
    bool storeOnlinePlayerId(int32_t playerId) override;
    net::DailyLoginState dailyLoginState() const override;
    bool storeDailyLoginState(const net::DailyLoginState& state) override;

private:
    CCTotalManager& profile_;
};
