/*
 * Checks UTF-8 one sequence at a time; sanitizeUtf8 uses this to replace bad bytes and
 * utf8Boundaries to list where characters start.
 */
#include "engine/Utf8.h"

namespace eng {

namespace {

// Length of the well-formed sequence starting at s[i], or 0.
size_t sequenceLength(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    size_t length;
    unsigned lowest;
    unsigned value;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2, lowest = 0x80, value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3, lowest = 0x800, value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4, lowest = 0x10000, value = c & 0x07;
    } else {
        return 0;
    }
    // Tested before the loop reads ahead, so a sequence cut off by the end of the text is
    // rejected.
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        value = (value << 6) | (cc & 0x3F);
    }
    // Rejects overlong forms, surrogates and values beyond Unicode. E2 82 AC yields 0x20AC and
    // passes, while E0 80 80 yields 0, below 0x800, and fails.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string sanitizeUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size() && text[i] != '\0') {
        const size_t length = sequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Only the bad byte is skipped, so a valid character right after it is kept.
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

std::vector<size_t> utf8Boundaries(const std::string& text) {
    std::vector<size_t> starts;
    size_t i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        const size_t length = sequenceLength(text, i);
        i += length == 0 ? 1 : length;
    }
    // The end closes the last character: bytes 61 C3 A9 give 0, 1, 3, and empty text gives just 0.
    starts.push_back(text.size());
    return starts;
}

}  // namespace eng
