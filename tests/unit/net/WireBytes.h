#pragma once
// Hand-written little-endian byte strings for the protocol tests, built independently of the codec.
#include <cstdint>
#include <string>
#include <vector>

class WireBytes {
public:
    WireBytes& u8(uint8_t v) {
        b_.push_back(v);
        return *this;
    }
    WireBytes& i16(int16_t v) {
        uint16_t u = static_cast<uint16_t>(v);
        return u8(u & 0xFF).u8(u >> 8);
    }
    WireBytes& i32(int64_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        return u8(u & 0xFF).u8((u >> 8) & 0xFF).u8((u >> 16) & 0xFF).u8(u >> 24);
    }
    WireBytes& zeros(size_t n) {
        b_.insert(b_.end(), n, 0);
        return *this;
    }
    // text bytes, then zeros up to width (text longer than width is written whole: a test's choice)
    WireBytes& text(const std::string& s, size_t width) {
        b_.insert(b_.end(), s.begin(), s.end());
        if (s.size() < width) zeros(width - s.size());
        return *this;
    }
    WireBytes& bytes(const std::vector<uint8_t>& more) {
        b_.insert(b_.end(), more.begin(), more.end());
        return *this;
    }
    WireBytes& fill(size_t n, uint8_t v) {
        b_.insert(b_.end(), n, v);
        return *this;
    }
    std::vector<uint8_t> get() const { return b_; }
    operator std::vector<uint8_t>() const { return b_; }
    size_t size() const { return b_.size(); }

private:
    std::vector<uint8_t> b_;
};

// One match record: mySide 1, opponent 77 "Kat", level 5, role 2, weapon 301, headgear -2, state 3,
// deadline 1000, result 0, scores 11/22/33/44, boxes opened {1,0}.
inline std::vector<uint8_t> sampleMatchBytes() {
    return WireBytes()
        .u8(1)
        .zeros(3)
        .i32(77)
        .text("Kat", 32)
        .i32(5)
        .i32(2)
        .i16(301)
        .i16(-2)
        .i32(3)
        .i32(1000)
        .i32(0)
        .i32(11)
        .i32(22)
        .i32(33)
        .i32(44)
        .u8(1)
        .u8(0)
        .zeros(6);
}
