// A request that fails on the real screens: the waiting layer stays until the server is given up,
// then goes, and the network message shows; touching it away raises nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/HttpClient.h"
#include "net/logic/OnlineRequest.h"
#include "screen/toolkit/ToolkitScreen.h"
#include "tests/fixtures/LoopbackGameServer.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/OnlineUiLayers.h"

namespace {

using Clock = std::chrono::steady_clock;

class ServerFailureScreen : public toolkittest::ToolkitScreen {
protected:
    void SetUp() override {
        ToolkitScreen::SetUp();
        client().setUi(&ui);
        eng::HttpClient::shared().setTimeoutForConnect(2);
        eng::HttpClient::shared().setTimeoutForRead(kReadTimeoutSeconds);
    }
    void TearDown() override {
        client().setUi(nullptr);
        eng::HttpClient::shared().setTimeoutForConnect(10);
        eng::HttpClient::shared().setTimeoutForRead(10);
        ToolkitScreen::TearDown();
    }
    static CUserData& client() { return profile().userData; }

    // Steps frames in real time until the waiting layer is gone; the seconds that took.
    double stepUntilWaitGone(double limitSeconds) {
        auto start = Clock::now();
        while (CCLayer_Wait::IsShow() && Clock::now() - start < std::chrono::duration<double>(limitSeconds)) {
            harness().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    static constexpr int kReadTimeoutSeconds = 1;
    OnlineUiLayers ui;
};

TEST_F(ServerFailureScreen, WaitingLayerGivesWayToTheNetworkMessage) {
    struct Case {
        const char* name;
        bool silent;  // a server that takes the request and never answers; else nobody listens
    };
    const Case cases[] = {{"silent server", true}, {"connection refused", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::LoopbackGameServer server;
        ASSERT_TRUE(server.start());
        server.game().setHostile(HostileMode::Silence);
        if (!c.silent) server.stop();  // its port now refuses connections
        client().setServerAddress(server.host(), server.port());

        client().send(net::makeRequest(REQ_MATCH_LIST, 0));
        ASSERT_TRUE(CCLayer_Wait::ShowWait());  // as every screen does after sending
        double took = stepUntilWaitGone(kReadTimeoutSeconds + 4.0);
        EXPECT_FALSE(CCLayer_Wait::IsShow());
        if (c.silent) {
            EXPECT_GE(took, kReadTimeoutSeconds * 0.9) << "gave up before the time-out";
        }

        ASSERT_TRUE(CCLayer_Dialog::IsShow());
        EXPECT_EQ(CCLayer_Dialog::shown()->getCode(), MSG_NET_ERROR);
        EXPECT_EQ(toolkittest::labelTexts(CCLayer_Dialog::shown()), std::vector<std::string>{text(1030)});
        EXPECT_FALSE(client().take(DoneFlag::MatchList));
        EXPECT_EQ(client().requestsInFlight(), 0);
        if (c.silent) screenshot("server_silent_message");

        harness().tap(eng::Vec2(400, 240));
        harness().step();
        EXPECT_FALSE(CCLayer_Dialog::IsShow());
        EXPECT_FALSE(client().take(DoneFlag::RunDialogClosed));
        EXPECT_FALSE(client().take(DoneFlag::ScoreDialogClosed));
        server.stop();
    }
}

}  // namespace
