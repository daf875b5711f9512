#pragma once
// A plain RGBA picture in memory (rows top to bottom): read back from a frame, written as PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height * 4) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }

    // x right, y down from the top-left; zero outside.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B c);

    // Writes a PNG; false (and a log line) on failure.
    [[nodiscard]] bool savePng(const std::string& path) const;
    // Reads a PNG; an empty image when the file cannot be read.
    static Image loadPng(const std::string& path);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
