/*
 * Drives the shared engine singletons through one screen test: start() points the file utilities
 * at the test's directories, opens the display and hands its renderer to the director, and the
 * destructor tears this down. Input calls reach the router at once, but frames run only in step(),
 * which calls the director's main loop, so a test alternates the two. step() also keeps the
 * picture that pixelAt() and saveScreenshot() read. When the display does not open, display_ and
 * router_ stay null, and input and stepping do nothing.
 */
#include "engine/testing/TestHarness.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/InputRouter.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SdlDisplay.h"
#include "engine/SdlRenderer.h"
#include "engine/TouchDispatcher.h"

namespace eng {
namespace testing {

namespace {
constexpr float kStep = 1.0f / 60.0f;
constexpr int kFinger = 0;

// mkdtemp overwrites the X's in place, so the pattern goes into a writable, NUL-terminated buffer.
// Returns the path with a trailing slash, or an empty string on failure.
std::string makeTemporaryDirectory() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "harness-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return std::string();
    return std::string(buffer.data()) + "/";
}
}  // namespace

TestHarness::TestHarness() { start(Settings()); }

TestHarness::TestHarness(const Settings& settings) { start(settings); }

void TestHarness::start(const Settings& settings) {
    clearColor_ = settings.clearColor;
    AudioEngine::shared().setRecording(settings.recordSound);
    FileUtils& files = FileUtils::shared();
    files.reset();
    if (!settings.assetsDir.empty()) files.setAssetsPath(settings.assetsDir);
    assetsDir_ = files.getAssetsPath();
    dataDir_ = settings.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = makeTemporaryDirectory();
        // Only a directory made here is marked for removal. After a failure dataDir_ is still read
        // back from the file utilities below, and the destructor must not delete that path.
        ownDataDir_ = !dataDir_.empty();
        if (!ownDataDir_) log("test harness: cannot make a temporary directory");
    }
    if (!dataDir_.empty()) files.setWritablePath(dataDir_);
    dataDir_ = files.getWritablePath();

    display_ = SdlDisplay::open(true, "test harness", Director::shared().getWinSize());
    if (!display_) return;
    router_.reset(new InputRouter(display_->renderer().designSize()));
    Director& director = Director::shared();
    director.reset();
    director.setRenderer(&display_->renderer());
    director.setAnimationInterval(kStep);
}

// Order matters: touches are cancelled while the router still exists, and the pool is drained
// before the display goes, so objects it frees die while the renderer is alive.
TestHarness::~TestHarness() {
    Director& director = Director::shared();
    if (router_) router_->cancelAll();
    director.reset();
    director.setRenderer(nullptr);
    TouchDispatcher::shared().reset();
    KeypadDispatcher::shared().reset();
    AutoreleasePool::shared().drain();
    router_.reset();
    display_.reset();
    AudioEngine::shared().setRecording(false);
    FileUtils::shared().reset();
    if (ownDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

SdlRenderer* TestHarness::renderer() const { return display_ ? &display_->renderer() : nullptr; }

void TestHarness::show(Scene* scene) {
    if (!scene) return;
    Director& director = Director::shared();
    if (director.getRunningScene()) director.replaceScene(scene);
    else
        director.runWithScene(scene);
    step(1);
}

void TestHarness::step(int frames) {
    if (!display_) return;
    Director& director = Director::shared();
    SdlRenderer& renderer = display_->renderer();
    for (int i = 0; i < frames; ++i) {
        // Sampled once per frame, so beginFrame() and present() stay paired even if the main loop
        // changes the state. While not animating, the frame still counts but lastFrame_ keeps the
        // older picture.
        const bool drawing = director.isAnimating();
        if (drawing) renderer.beginFrame(clearColor_);
        director.mainLoop(kStep);
        ++frames_;
        if (drawing) {
            // Read before present(), after which SDL no longer guarantees the back buffer's
            // contents.
            if (i == frames - 1) lastFrame_ = renderer.readPixels();
            renderer.present();
        }
    }
}

void TestHarness::tap(Vec2 at) {
    press(at);
    release(at);
}

void TestHarness::press(Vec2 at) {
    if (router_) router_->touchDown(kFinger, at);
}

void TestHarness::moveTo(Vec2 at) {
    if (router_) router_->touchMove(kFinger, at);
}

void TestHarness::release(Vec2 at) {
    if (router_) router_->touchUp(kFinger, at);
}

void TestHarness::swipe(Vec2 from, Vec2 to, int frames) {
    frames = std::max(1, frames);
    press(from);
    for (int k = 1; k <= frames; ++k) {
        step(1);
        // With from.x 0, to.x 30 and frames 3 the moves land on 10, 20 and 30; the cast keeps the
        // division from truncating.
        moveTo(from + (to - from) * (static_cast<float>(k) / frames));
    }
    release(to);
}

void TestHarness::type(const std::string& utf8) {
    if (router_) router_->text(utf8);
}

void TestHarness::keyBack() {
    if (router_) router_->keyBack();
}

void TestHarness::keyMenu() {
    if (router_) router_->keyMenu();
}

Color4B TestHarness::pixelAt(Vec2 designPoint) const {
    if (lastFrame_.empty() || !display_) return Color4B(0, 0, 0, 0);
    const Vec2 p = SdlRenderer::designToPixel(designPoint, display_->renderer().designSize(), lastFrame_.width(),
                                              lastFrame_.height());
    // A point that maps to 480 on a frame 480 pixels wide is clamped to 479, the last column.
    const int x = std::clamp(static_cast<int>(std::floor(p.x)), 0, lastFrame_.width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(p.y)), 0, lastFrame_.height() - 1);
    return lastFrame_.pixel(x, y);
}

bool TestHarness::saveScreenshot(const std::string& path) const { return lastFrame_.savePng(path); }

}  // namespace testing
}  // namespace eng
