#pragma once
// The headless game for the duel list and the rank lists, against the kwed-server rules in process
// on a loopback port: the player logs in through the game's own client, rivals act straight on
// the server, and both clocks (the server's and the client's local one) are the test's, moved by
// advance(). The duel screen is a stand-in scene, told apart by its tag.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/OnlineSession.h"
#include "tests/fixtures/RunRecordFor.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/ScreenRegistry.h"

namespace matchliststest {

using fixtures::all;
using fixtures::labelTexts;

constexpr int kDuelTag = 6106;
constexpr int64_t kServerEpoch = 500000;
constexpr int64_t kLocalEpoch = 1700000000;

class MatchListsScreen : public fixtures::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        client().setClock([this] { return kLocalEpoch + elapsed_.load(); });
        ScreenRegistry::registerScreen(LinkedScreen::Duel, &fixtures::markedScene<kDuelTag>);
        ASSERT_TRUE(online_.start(client()));
        profile().gameMode = MODE_ONLINE;
        ASSERT_TRUE(exchange(net::makeRequest(REQ_LOGIN, 0)));
        me = static_cast<int32_t>(profile().appSave.playerId);
        ASSERT_NE(me, 0);
    }
    void TearDown() override {
        online_.stop();
        ScreenTest::TearDown();
    }

    static CUserData& client() { return profile().userData; }
    GameServer& game() { return online_.game(); }
    void advance(int64_t seconds) { elapsed_ += seconds; }
    int64_t localNow() const { return kLocalEpoch + elapsed_.load(); }

    // Steps frames in real time until every request of the client has been answered.
    bool settle() { return online_.settle(harness()); }
    // Sends a request of the player's through the game's client and waits for the answer.
    bool exchange(OnlineRequest r) {
        return online_.exchange(harness(), static_cast<int32_t>(profile().appSave.playerId), r);
    }
    // A request answered by the server at once, as if another copy of the game had sent it.
    OnlineReply serve(OnlineRequest r) {
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(game().handle(net::encodeRequest(r)), reply), net::ReplyStatus::Ok);
        return reply;
    }
    OnlineReply serve(int32_t type, int32_t from, int32_t target = 0) {
        return serve(net::makeRequest(type, from, target));
    }
    OnlineReply uploadRun(int32_t from, int32_t opponent, int32_t score) {
        OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, from);
        r.runHead.playerId = opponent;
        r.runHead.score = score;
        r.mapInfos = fixtures::runRecordFor(score);
        return serve(r);
    }
    OnlineReply uploadScore(int32_t from, int32_t opponent, int32_t score) {
        OnlineRequest r = net::makeRequest(REQ_UPLOAD_SCORE, from, opponent);
        r.score = score;
        return serve(r);
    }
    // A rival who logged in with a role, headgear and weapon.
    int32_t rival(const std::string& name, int32_t level, int32_t role, int32_t head = 0, int32_t weapon = 0) {
        const int32_t id = game().addPlayer(name, level, role);
        OnlineRequest login = net::makeRequest(REQ_LOGIN, id);
        login.level = level;
        login.role = role;
        login.headGearId = head;
        login.weaponId = weapon;
        serve(login);
        return id;
    }
    // The last request the server received, read back.
    OnlineRequest lastReceived() {
        OnlineRequest r;
        const auto got = game().received();
        if (!got.empty()) {
            EXPECT_EQ(net::decodeRequest(got.back(), r), net::RequestStatus::Ok);
        }
        return r;
    }
    // The reply of a request, delivered to the client as if it came late.
    void deliverLate(int32_t requestType, const OnlineReply& reply) {
        eng::HttpResponse response;
        response.succeeded = true;
        response.status = 200;
        const std::vector<uint8_t> body = net::encodeReply(reply);
        response.body.assign(body.begin(), body.end());
        client().testHttp(requestType, &response);
    }

    // Steps until the scene holds a screen of type T (and any fade into it is over).
    template <class T>
    T* stepUntilShown(int frames = 600) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < frames && std::chrono::steady_clock::now() < until; ++i) {
            if (screen<T>() && !eng::Director::shared().isInTransition()) return screen<T>();
            harness().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return screen<T>() && !eng::Director::shared().isInTransition() ? screen<T>() : nullptr;
    }
    bool duelShown() const { return runningScene() && runningScene()->getTag() == kDuelTag; }

    int32_t me = 0;

private:
    std::atomic<int64_t> elapsed_{0};
    fixtures::OnlineSession online_{[this] { return kServerEpoch + elapsed_.load(); }};
};

}  // namespace matchliststest
