#pragma once
// A player of the loopback tests: a server client with recording seams, talking through the
// engine's real HTTP client to an in-process game server.
#include <chrono>
#include <thread>

#include "FakeOnline.h"
#include "engine/HttpClient.h"
#include "net/CUserData.h"
#include "net/logic/OnlineRequest.h"

// Runs the HTTP completions until every request of the client has been answered.
inline bool settleClient(const CUserData& client, std::chrono::seconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (client.requestsInFlight() > 0) {
        if (std::chrono::steady_clock::now() > until) return false;
        eng::HttpClient::shared().dispatchCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct LoopbackPlayer {
    explicit LoopbackPlayer(uint16_t port) {
        client.setServerAddress("127.0.0.1", port);
        client.setUi(&ui);
        client.setProfile(&profile);
    }
    // Sends with this player's id and waits for the completion.
    bool send(OnlineRequest r) {
        r.playerId = profile.id;
        client.send(r);
        return settleClient(client);
    }
    bool send(int32_t type, int32_t target = 0) { return send(net::makeRequest(type, 0, target)); }

    FakeUi ui;
    FakeProfile profile;
    CUserData client;
};
