#pragma once
// What every fuzz target shares: a check that stops the run at once when a reader breaks one of
// its promises (libFuzzer keeps the input that did it), and a cursor that cuts one input into the
// parts a target needs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#define FUZZ_CHECK(cond)                                                                     \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "broken promise: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            __builtin_trap();                                                                \
        }                                                                                    \
    } while (0)

// Takes parts off the front of an input; a part asked for past the end is what is left.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t left() const { return size_ - pos_; }
    uint8_t u8() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint16_t u16() {
        uint16_t lo = u8();
        return static_cast<uint16_t>(lo | (u8() << 8));
    }
    std::vector<uint8_t> part(size_t n) {
        if (n > left()) n = left();
        std::vector<uint8_t> out(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
        return out;
    }
    std::vector<uint8_t> rest() { return part(left()); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// A part as the corpus tool writes it: a 16-bit little-endian length, then the bytes.
inline void appendPart(std::vector<uint8_t>& out, const std::vector<uint8_t>& part) {
    out.push_back(static_cast<uint8_t>(part.size()));
    out.push_back(static_cast<uint8_t>(part.size() >> 8));
    out.insert(out.end(), part.begin(), part.end());
}
