// The application's main loop, headless: start-up, fixed frames, the input script and the
// screenshot of the last frame.
#include <gtest/gtest.h>

#include <vector>

#include "EngineScreenSupport.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

using namespace eng;
using namespace enginetest;

namespace {

// A red layer that writes down what it hears, with the frame it heard it in.
class ListeningLayer : public LayerColor {
public:
    static ListeningLayer* create(std::vector<std::string>* heard) {
        ListeningLayer* layer = new ListeningLayer();
        layer->heard_ = heard;
        if (!layer->initWithColor(Color4B(255, 0, 0, 255))) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    bool initWithColor(const Color4B& colour) override {
        if (!LayerColor::initWithColor(colour)) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    bool touchBegan(Touch* t) override { return note("down", t); }
    void touchMoved(Touch* t) override { note("move", t); }
    void touchEnded(Touch* t) override { note("up", t); }
    void keyBackClicked() override { heard_->push_back(frame() + " back"); }
    void keyMenuClicked() override { heard_->push_back(frame() + " menu"); }

private:
    using LayerColor::initWithColor;
    static std::string frame() { return std::to_string(Director::shared().getFrameCount()); }
    bool note(const char* what, Touch* t) {
        heard_->push_back(frame() + " " + what + " " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                          std::to_string(static_cast<int>(t->getLocation().y)));
        return true;
    }
    std::vector<std::string>* heard_ = nullptr;
};

// An application with a design surface of its own, which it gives the engine as the game does.
class TestApp : public Application {
public:
    static constexpr Size kDesignSize{640, 360};
    explicit TestApp(Size designSize = kDesignSize) : Application("test app") {
        Director::shared().setDesignSize(designSize);
    }
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        scene->addChild(ListeningLayer::create(&heard));
        Director::shared().runWithScene(scene);
        return launchOk;
    }
    std::vector<std::string> heard;
    bool launchOk = true;
};

TEST(ApplicationRunTest, RunsScriptedFramesAndWritesTheLastOne) {
    fixtures::ScratchDir dir;
    ASSERT_TRUE(dir.write("input.txt", "0 down 10 20\n1 swipe 10 20 50 60 2\n4 key back\n4 key menu\n9 key back\n"));
    AppOptions options;
    options.headless = true;
    options.frames = 6;
    options.screenshot = dir.file("last.png");
    options.inputFile = dir.file("input.txt");
    options.dataDir = dir.file("data");
    TestApp app;
    ASSERT_EQ(app.run(options), 0);
    EXPECT_EQ(app.getFramesRun(), 6);
    // frame N's events come before the frame that follows N frames; the key at 9 never comes
    const std::vector<std::string> want = {"0 down 10,20", "1 down 10,20", "2 move 30,40", "3 move 50,60",
                                           "3 up 50,60",   "4 back",       "4 menu"};
    EXPECT_EQ(app.heard, want);
    // the window opens at the application's design size; the layer fills it
    const Image shot = Image::loadPng(dir.file("last.png"));
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 360);
    EXPECT_COLOUR(shot.pixel(320, 180), kRed);
    EXPECT_COLOUR(shot.pixel(639, 359), kRed);
}

TEST(ApplicationRunTest, BadScriptsAndFailedLaunchesStop) {
    fixtures::ScratchDir dir;
    ASSERT_TRUE(dir.write("bad.txt", "0 down 10\n"));
    AppOptions options;
    options.headless = true;
    options.frames = 3;
    options.inputFile = dir.file("bad.txt");
    TestApp scripted;
    EXPECT_EQ(scripted.run(options), 2);
    EXPECT_EQ(scripted.getFramesRun(), 0);

    options.inputFile.clear();
    TestApp failing;
    failing.launchOk = false;
    EXPECT_EQ(failing.run(options), 1);
    EXPECT_EQ(failing.getFramesRun(), 0);

    TestApp sizeless{Size()};  // an application that gives no design size does not start
    EXPECT_EQ(sizeless.run(options), 1);
    EXPECT_EQ(sizeless.getFramesRun(), 0);
    EXPECT_TRUE(sizeless.heard.empty());
}

}  // namespace
