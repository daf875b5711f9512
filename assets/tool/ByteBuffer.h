#pragma once
// Little-endian records built and read field by field: a growing byte buffer for writing and a
// bounded cursor for reading, so no record is ever cast from raw memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline void putU8(Bytes& b, uint8_t v) { b.push_back(v); }
inline void putU16(Bytes& b, uint16_t v)
{
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
inline void putU32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
inline void putI16(Bytes& b, int16_t v) { putU16(b, static_cast<uint16_t>(v)); }
inline void putI32(Bytes& b, int32_t v) { putU32(b, static_cast<uint32_t>(v)); }
// A fixed-size text field: the bytes of s, then zeros up to size. False when s (plus its
// terminating zero) does not fit.
inline bool putFixedText(Bytes& b, const std::string& s, size_t size)
{
    if (s.size() + 1 > size) return false;
    b.insert(b.end(), s.begin(), s.end());
    b.insert(b.end(), size - s.size(), 0);
    return true;
}

// Reads fields from a byte range; every read checks the remaining length and a failed read
// leaves ok() false for good.
class ByteReader {
public:
    ByteReader(const unsigned char* data, size_t size) : data_(data), size_(size) {}
    explicit ByteReader(const Bytes& b) : data_(b.data()), size_(b.size()) {}

    bool ok() const { return ok_; }
    size_t pos() const { return pos_; }
    size_t remaining() const { return ok_ ? size_ - pos_ : 0; }
    bool seek(size_t p)
    {
        if (p > size_) ok_ = false;
        else
            pos_ = p;
        return ok_;
    }
    bool skip(size_t n) { return take(n) != nullptr; }

    uint16_t u16()
    {
        const unsigned char* p = take(2);
        return p ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : 0;
    }
    uint32_t u32()
    {
        const unsigned char* p = take(4);
        return p ? static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24)
                 : 0;
    }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    // A fixed-size text field read up to its first zero byte, never beyond size.
    std::string fixedText(size_t size)
    {
        const unsigned char* p = take(size);
        if (!p) return {};
        size_t n = 0;
        while (n < size && p[n] != 0) ++n;
        return std::string(reinterpret_cast<const char*>(p), n);
    }
    // Pointer to the next n bytes (advancing), or null when fewer remain.
    const unsigned char* take(size_t n)
    {
        if (!ok_ || n > size_ - pos_) {
            ok_ = false;
            return nullptr;
        }
        const unsigned char* p = data_ + pos_;
        pos_ += n;
        return p;
    }

private:
    const unsigned char* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};
