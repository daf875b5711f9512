#pragma once
// Little-endian reading and writing of fixed-size records, field by field, with checked lengths.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Appends little-endian values to a byte vector.
class LeWriter {
public:
    explicit LeWriter(std::vector<uint8_t>& out) : out_(out) {}
    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v) {
        u8(uint8_t(v));
        u8(uint8_t(v >> 8));
    }
    void u32(uint32_t v) {
        u16(uint16_t(v));
        u16(uint16_t(v >> 16));
    }
    void i16(int16_t v) { u16(uint16_t(v)); }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void bytes(const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }

private:
    std::vector<uint8_t>& out_;
};

// Reads little-endian values from a bounded buffer. Reading past the end yields zeros and sets
// the failure flag, so a caller checks ok() once after a record.
class LeReader {
public:
    LeReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool ok() const { return ok_; }
    size_t pos() const { return pos_; }
    size_t left() const { return size_ - pos_; }
    bool skip(size_t n) {
        if (n > left()) {
            ok_ = false;
            pos_ = size_;
            return false;
        }
        pos_ += n;
        return true;
    }
    bool seek(size_t p) {
        if (p > size_) {
            ok_ = false;
            return false;
        }
        pos_ = p;
        return true;
    }
    uint8_t u8() {
        if (left() < 1) {
            ok_ = false;
            return 0;
        }
        return data_[pos_++];
    }
    uint16_t u16() {
        uint16_t lo = u8();
        return uint16_t(lo | (uint16_t(u8()) << 8));
    }
    uint32_t u32() {
        uint32_t lo = u16();
        return lo | (uint32_t(u16()) << 16);
    }
    int16_t i16() { return int16_t(u16()); }
    int32_t i32() { return int32_t(u32()); }
    bool bytes(void* dst, size_t n) {
        if (n == 0) return true;
        if (n > left()) {
            ok_ = false;
            std::memset(dst, 0, n);
            pos_ = size_;
            return false;
        }
        std::memcpy(dst, data_ + pos_, n);
        pos_ += n;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};
