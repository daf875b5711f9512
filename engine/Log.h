#pragma once
// The engine's log: printf-style, one line per call to standard error (the newline is added).
#include <functional>
#include <string>

namespace eng {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
void log(const char* fmt, ...);

// Tests may watch the lines; an empty handler restores plain standard error. Each line is still
// written to standard error.
void setLogHandler(std::function<void(const std::string& line)> handler);

}  // namespace eng
