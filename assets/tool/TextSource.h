#pragma once
// The text table source: one text a line, "<id> <text>", with "#" comment lines and blank lines
// ignored. In the text, "\n" stands for a line break and "\\" for a backslash. Texts are UTF-8.
#include <cstdint>
#include <map>
#include <string>

// Parses the source; false with a "line N: ..." message on a malformed line, a repeated id,
// an empty text or bytes that are not UTF-8.
[[nodiscard]] bool parseTextSource(const std::string& source, std::map<uint32_t, std::string>& texts,
                                   std::string& error);

// True when s is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(const std::string& s);
