#pragma once
// Helpers for the engine's screen tests: a scratch assets directory with pictures drawn pixel by
// pixel, and colour comparisons with a tolerance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace enginetest {

// A temporary directory removed at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kwed-gfx-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

    void writeText(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << text;
    }
    // A PNG whose pixel (x, y) (top-left origin) is colourAt(x, y).
    void writePicture(const std::string& name, int w, int h,
                      const std::function<eng::Color4B(int, int)>& colourAt) const {
        eng::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, colourAt(x, y));
        ASSERT_TRUE(image.savePng(file(name)));
    }

private:
    std::string path_;
};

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

#define EXPECT_COLOUR(actual, expected)                                                             \
    EXPECT_PRED2(enginetest::sameColour, actual, expected) << "got " << enginetest::describe(actual)     \
                                                      << " want " << enginetest::describe(expected)
