#pragma once
// Comments in the line-based content sources: a "#" at the start of a line or after a space or
// tab starts a comment that runs to the end of the line ("G#4" is not one).
#include <string>

inline std::string stripComment(const std::string& line)
{
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}
