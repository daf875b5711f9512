#pragma once
// Addition of 32-bit signed counters that wraps around like the stored value does, without the
// undefined behaviour of a signed overflow.
#include <cstdint>

inline int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline void addTo(int32_t& counter, int32_t value) { counter = wrapAdd(counter, value); }

inline int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
