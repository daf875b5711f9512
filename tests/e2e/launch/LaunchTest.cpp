// The built program, started headless from launch: logos on white, the white fade, the title.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Image.h"
#include "tests/fixtures/ScratchDir.h"

namespace {

struct KwedRun {
    eng::Image frame;
    int exitCode = -1;
};

// Runs kwed headless for the given frames in a fresh data directory and reads its last frame.
KwedRun runKwed(long frames, const std::string& name) {
    namespace fs = std::filesystem;
    KwedRun run;
    fixtures::ScratchDir scratch("kwed-e2e-" + name);
    if (!scratch.ok()) return run;
    const fs::path dir = scratch.path();
    fs::create_directories(dir / "data");
    std::string shot = (dir / "frame.png").string();
    std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + KWED_BINARY_DIR + "/kwed' --headless --assets '" +
                      KWED_ASSETS_DIR + "' --data-dir '" + (dir / "data").string() + "' --frames " +
                      std::to_string(frames) + " --screenshot '" + shot + "' > '" + (dir / "log.txt").string() +
                      "' 2>&1";
    run.exitCode = std::system(cmd.c_str());
    run.frame = eng::Image::loadPng(shot);
    fs::create_directories(fs::path(KWED_BINARY_DIR) / "screenshots");
    fs::copy_file(shot, fs::path(KWED_BINARY_DIR) / "screenshots" / ("launch-" + name + ".png"),
                  fs::copy_options::overwrite_existing);
    return run;
}

bool isWhite(eng::Color4B c, int floor = 245) { return c.r > floor && c.g > floor && c.b > floor; }

// Share of pixels that are not (nearly) white.
double inked(const eng::Image& img, int floor = 245) {
    long n = 0;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            if (!isWhite(img.pixel(x, y), floor)) ++n;
    return double(n) / ((img.width() / 4) * (img.height() / 4));
}

}  // namespace

TEST(Launch, LogosOnWhiteThenTheFadeThenTheTitle) {
    // 0.5 s: the first logo stands on white.
    KwedRun first = runKwed(30, "first-logo");
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.frame.width(), 800);
    EXPECT_TRUE(isWhite(first.frame.pixel(10, 10)));
    EXPECT_GT(inked(first.frame), 0.02);
    EXPECT_LT(inked(first.frame), 0.5);

    // 3 s: the second logo has faded in, still on white.
    KwedRun second = runKwed(180, "second-logo");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_TRUE(isWhite(second.frame.pixel(10, 10)));
    EXPECT_GT(inked(second.frame), 0.02);

    // Half way through the 2.7 s fade the screen is all but white.
    KwedRun fade = runKwed(204 + 81, "fade");
    ASSERT_EQ(fade.exitCode, 0);
    EXPECT_LT(inked(fade.frame, 225), 0.01);
    EXPECT_GT(inked(second.frame, 225), 0.02);

    // After the fade the title stands over its sky.
    KwedRun title = runKwed(400, "title");
    ASSERT_EQ(title.exitCode, 0);
    eng::Color4B sky = title.frame.pixel(20, 300);
    EXPECT_GT(sky.b, sky.r + 40) << "the title's sky is blue";
    EXPECT_GT(inked(title.frame), 0.9);

    // The title figure moves: a frame a third of a second earlier differs around it.
    KwedRun earlier = runKwed(380, "title-earlier");
    ASSERT_EQ(earlier.exitCode, 0);
    long changed = 0;
    for (int y = 120; y < 360; y += 2)
        for (int x = 150; x < 650; x += 2) {
            eng::Color4B a = earlier.frame.pixel(x, y), b = title.frame.pixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++changed;
        }
    EXPECT_GT(changed, 100) << "the title animates";
    // Nothing moves in the sky's far corner.
    eng::Color4B c1 = earlier.frame.pixel(5, 475), c2 = title.frame.pixel(5, 475);
    EXPECT_EQ(c1.b, c2.b);
}
