#pragma once
// Helpers for the engine's screen tests: pictures drawn pixel by pixel into a scratch assets
// directory, and colour comparisons with a tolerance.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "tests/fixtures/ScratchDir.h"

namespace enginetest {

// A PNG in the scratch directory whose pixel (x, y) (top-left origin) is colourAt(x, y).
inline void writePicture(const fixtures::ScratchDir& dir, const std::string& name, int w, int h,
                         const std::function<eng::Color4B(int, int)>& colourAt) {
    std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, colourAt(x, y));
    ASSERT_TRUE(image.savePng(dir.file(name)));
}

inline bool near(eng::Color4B a, eng::Color4B b, int tolerance = 2) {
    auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline bool sameColour(eng::Color4B a, eng::Color4B b) { return near(a, b); }

inline std::string describe(eng::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// The design surface these tests draw on (the engine has none of its own).
constexpr eng::Size kDesignSize(800, 480);

constexpr eng::Color4B kRed(255, 0, 0, 255);
constexpr eng::Color4B kGreen(0, 255, 0, 255);
constexpr eng::Color4B kBlue(0, 0, 255, 255);
constexpr eng::Color4B kWhite(255, 255, 255, 255);
constexpr eng::Color4B kBlack(0, 0, 0, 255);
constexpr eng::Color4B kClear(0, 0, 0, 0);

}  // namespace enginetest

#define EXPECT_COLOUR(actual, expected)                    \
    EXPECT_PRED2(enginetest::sameColour, actual, expected) \
        << "got " << enginetest::describe(actual) << " want " << enginetest::describe(expected)
