#pragma once
// Stand-ins for the server client's seams: a transport that keeps each post until the test
// completes it, a waiting layer and message box that record what they were asked, and a profile.
#include <map>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "net/CUserData.h"
#include "net/OnlineProfile.h"
#include "net/OnlineTransport.h"
#include "net/OnlineUi.h"

struct FakeTransport : OnlineTransport {
    struct Post {
        std::string url;
        std::vector<uint8_t> body;
        Headers headers;
        int tag;
        Completion done;
    };
    std::vector<Post> posts;

    void post(const std::string& url, std::vector<uint8_t> body, Headers headers, int tag, Completion done) override {
        posts.push_back({url, std::move(body), std::move(headers), tag, std::move(done)});
    }
    // Completes post i with a 200 answer carrying body and the header fields (names in lower case).
    void answer(size_t i, std::vector<uint8_t> body, std::map<std::string, std::string> headers = {}) {
        eng::HttpResponse r;
        r.succeeded = true;
        r.status = 200;
        r.headers = std::move(headers);
        r.body.assign(body.begin(), body.end());
        r.requestTag = posts.at(i).tag;
        posts.at(i).done(r);
    }
    void fail(size_t i, long status, const std::string& error, std::vector<uint8_t> body = {}) {
        eng::HttpResponse r;
        r.succeeded = false;
        r.status = status;
        r.body.assign(body.begin(), body.end());
        r.error = error;
        r.requestTag = posts.at(i).tag;
        posts.at(i).done(r);
    }
};

struct FakeUi : OnlineUi {
    int waits = 0;  // shown minus hidden, never below 0
    int hides = 0;
    bool open = false;
    int openCode = -1;
    std::vector<int> shown;    // messages that appeared
    std::vector<int> refused;  // messages dropped because a box was open

    void showWait() override { ++waits; }
    void hideWait() override {
        ++hides;
        waits = 0;
    }
    bool showMessage(int code) override {
        if (open) {
            refused.push_back(code);
            return false;
        }
        open = true;
        openCode = code;
        shown.push_back(code);
        return true;
    }
    bool isMessageOpen() const override { return open; }
    // The player touches the open box away.
    void touchAway(CUserData& client) {
        if (!open) return;
        open = false;
        client.messageBoxClosed(openCode);
    }
};

struct FakeProfile : OnlineProfile {
    int32_t id = 0;
    net::DailyLoginState state;
    std::vector<std::string> writes;

    int32_t onlinePlayerId() const override { return id; }
    bool storeOnlinePlayerId(int32_t playerId) override {
        id = playerId;
        writes.push_back("save");
        return true;
    }
    net::DailyLoginState dailyLoginState() const override { return state; }
    bool storeDailyLoginState(const net::DailyLoginState& s) override {
        state = s;
        writes.push_back("save");
        writes.push_back("settings");
        return true;
    }
};
