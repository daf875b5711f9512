#pragma once
// Runs the engine headless for screen tests: the offscreen video driver, the software renderer and
// the dummy audio driver; the assets directory of the build (or one given) and a fresh temporary
// data directory. Frames step at a fixed 1/60 s. Touches and keys go in through the same entry
// point as the window's; the last frame can be read back by design point or written as PNG.
// The sound engine records what it is asked for the test to read (unless told otherwise).
// Everything is torn down (scenes, handlers, caches, the window, the temporary directory, the
// sound record) when the harness goes away, so each test starts clean. One harness at a time.
//
// The design surface is the director's: the application (or the test) gives it with
// Director::setDesignSize before the harness starts; without one the harness does not start.
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace eng {

class InputRouter;
class Scene;
class SdlDisplay;
class SdlRenderer;

namespace testing {

class TestHarness {
public:
    struct Settings {
        std::string assetsDir;  // empty: the file utilities' default
        std::string dataDir;    // empty: a new temporary directory, removed afterwards
        Color4B clearColor = Color4B(0, 0, 0, 255);
        bool recordSound = true;  // the sound engine records its calls while the harness lives
    };

    TestHarness();
    explicit TestHarness(const Settings& settings);
    ~TestHarness();
    TestHarness(const TestHarness&) = delete;
    TestHarness& operator=(const TestHarness&) = delete;

    // False when the backend could not start (the reason was logged).
    bool ok() const { return display_ != nullptr; }
    const std::string& dataDir() const { return dataDir_; }
    const std::string& assetsDir() const { return assetsDir_; }
    SdlRenderer* renderer() const;

    // Runs the scene (the first one), or replaces the running scene, and steps one frame.
    void show(Scene* scene);

    // --- frames
    void step(int frames = 1);
    long framesRun() const { return frames_; }

    // --- input, in design points (y up), finger 0
    void tap(Vec2 at);
    void press(Vec2 at);
    void moveTo(Vec2 at);
    void release(Vec2 at);
    // Presses at from, moves once on each of the next frames frames, and lets go at to.
    void swipe(Vec2 from, Vec2 to, int frames);
    void keyBack();
    void keyMenu();
    // Types UTF-8 text into the edit box being edited, as the keyboard would.
    void type(const std::string& utf8);

    // --- the last frame stepped
    Color4B pixelAt(Vec2 designPoint) const;
    const Image& lastFrame() const { return lastFrame_; }
    [[nodiscard]] bool saveScreenshot(const std::string& path) const;

private:
    void start(const Settings& settings);

    std::unique_ptr<SdlDisplay> display_;
    std::unique_ptr<InputRouter> router_;
    std::string assetsDir_;
    std::string dataDir_;
    bool ownDataDir_ = false;
    Color4B clearColor_;
    Image lastFrame_;
    long frames_ = 0;
};

}  // namespace testing
}  // namespace eng
