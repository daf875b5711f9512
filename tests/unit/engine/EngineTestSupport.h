#pragma once
// Shared pieces of the engine unit tests: a fixture that starts and ends each test with a fresh
// director, frame stepping at 1/60 s, and a node that records what happens to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace enginetest {

constexpr float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Director::shared().reset(); }
    void TearDown() override { eng::Director::shared().reset(); }

    static void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) eng::Director::shared().mainLoop(dt);
    }
    // A scene run as the first scene (on stage at once).
    static eng::Scene* runScene() {
        eng::Scene* s = eng::Scene::create();
        eng::Director::shared().runWithScene(s);
        return s;
    }
    // Where probes write; it outlives the scenes torn down after each test.
    std::vector<std::string> log;
};

// Records its life-cycle calls and timer calls in a shared log.
class Probe : public eng::Layer {
public:
    static Probe* create(std::vector<std::string>* log, std::string name) {
        Probe* p = new Probe();
        if (!p->init()) {
            delete p;
            return nullptr;
        }
        p->log_ = log;
        p->name_ = std::move(name);
        p->autorelease();
        return p;
    }
    void onEnter() override {
        note("enter");
        eng::Layer::onEnter();
    }
    void onExit() override {
        note("exit");
        eng::Layer::onExit();
    }
    void cleanup() override {
        note("cleanup");
        eng::Layer::cleanup();
    }
    void tick(float dt) {
        ++ticks;
        lastDt = dt;
        note("tick");
    }
    bool touchBegan(eng::Touch*) override {
        note("began");
        return true;
    }
    void touchEnded(eng::Touch*) override { note("ended"); }
    void keyBackClicked() override { note("back"); }

    int ticks = 0;
    float lastDt = 0;

private:
    Probe() = default;
    void note(const char* what) {
        if (log_) log_->push_back(name_ + ":" + what);
    }
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

}  // namespace enginetest
