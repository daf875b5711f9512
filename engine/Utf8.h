#pragma once
// UTF-8 helpers for text that may come from files or the network.
#include <string>
#include <vector>

namespace eng {

// The text up to its first NUL byte, with every malformed sequence (stray continuation bytes,
// truncated or overlong sequences, surrogates, values above U+10FFFF) replaced by U+FFFD.
std::string sanitizeUtf8(const std::string& text);
// Byte offsets at which the code points of valid UTF-8 text begin (plus text.size() at the end).
std::vector<size_t> utf8Boundaries(const std::string& text);

}  // namespace eng
