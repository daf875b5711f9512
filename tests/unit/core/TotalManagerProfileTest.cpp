// The server client writing into a real profile: the login id and the daily reward reach the save
// and settings files.
#include <gtest/gtest.h>

#include <string>

#include "core/CCTotalManager.h"
#include "core/TotalManagerProfile.h"
#include "engine/FileUtils.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/ScratchDir.h"
#include "unit/net/FakeOnline.h"
#include "unit/net/WireBytes.h"

namespace {

class TotalManagerProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.ok());
        dir = scratch.path();
        // Set before a test body creates a profile, so that its files go to the scratch directory.
        eng::FileUtils::shared().setWritablePath(dir + "/");
    }
    void TearDown() override { eng::FileUtils::shared().reset(); }
    // Sends a request and answers the newest post, so send must have posted by the time it
    // returns; with no post at all the index would wrap around.
    void answer(CUserData& client, int32_t request, std::vector<uint8_t> reply) {
        client.send(net::makeRequest(request, 0));
        transport.answer(transport.posts.size() - 1, std::move(reply));
    }
    fixtures::ScratchDir scratch{"kwed-profile"};
    std::string dir;
    FakeTransport transport;
};

TEST_F(TotalManagerProfileTest, LoginAndDailyRewardAreSaved) {
    {
        CCTotalManager profile;
        profile.appSet.lastLoginDay = 99;
        profile.appSet.loginStreak = 5;
        profile.appSave.gold = 10;
        profile.appSave.diamonds = 2;
        TotalManagerProfile binding(profile);
        // Declared after the profile and the binding, so it is destroyed before the objects it was
        // given pointers to.
        CUserData client;
        client.setTransport(&transport);
        client.setProfile(&binding);
        answer(client, REQ_LOGIN, WireBytes().i32(RPL_LOGIN).i32(4321).text("P4321", 32).i32(0));
        // 8640007 seconds divided by 86400 is day 100, one after the stored day 99, so the streak
        // grows from 5 to 6.
        answer(client, REQ_LOGIN_REWARD, WireBytes().i32(RPL_SERVER_TIME).i32(86400 * 100 + 7));
        EXPECT_EQ(profile.streakNoticePending, 1);
    }
    // The first profile has left its scope, so the values checked here come from the files and not
    // from memory.
    CCTotalManager reread;
    EXPECT_EQ(reread.appSave.playerId, 4321u);
    EXPECT_EQ(reread.appSet.lastLoginDay, 100);
    EXPECT_EQ(reread.appSet.loginStreak, 6);
    EXPECT_EQ(reread.appSet.loginRewardDue, 1);
    EXPECT_EQ(reread.appSave.diamonds, 2 + 5);
    EXPECT_EQ(reread.appSave.gold, 10);
    EXPECT_EQ(reread.appSave.honors[49], 1);
}

}  // namespace
