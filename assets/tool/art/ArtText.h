#pragma once
#include <string>
#include <vector>

// The line format shared by the art sources: words separated by blanks, "double quoted" words may
// hold blanks, and '#' starts a comment outside quotes.
namespace art {

struct SourceLine {
    std::string file;
    int number = 0;
    std::vector<std::string> words;
};

// Reads a source file into its non-empty lines; false (with a log line) when it cannot be read
// or a quote is left open.
bool readSourceLines(const std::string& path, std::vector<SourceLine>& lines);

// Number parsing that reports failure instead of throwing.
bool parseInt(const std::string& text, int& value);
bool parseFloat(const std::string& text, double& value);

// "file:line: message" on standard error.
void logAt(const SourceLine& line, const std::string& message);

}  // namespace art
