/*
 * Splits art sources into words that stay tied to their file and line number, so that a later
 * complaint can name the place, and turns single words into numbers. Reading stops at the first
 * line with an open quote.
 */
#include "assets/tool/art/ArtText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace art {

namespace {

bool splitWords(const std::string& text, std::vector<std::string>& words)
{
    words.clear();
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word begins: a#b stays one word, while a colour such as "#ff0000"
        // needs its quotes.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') word += text[i++];
            // A quote cannot be escaped; "" gives an empty word, which still counts.
            if (i >= text.size()) return false;
            ++i;
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') word += text[i++];
        }
        words.push_back(word);
    }
    return true;
}

}  // namespace

bool readSourceLines(const std::string& path, std::vector<SourceLine>& lines)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "art: cannot read %s\n", path.c_str());
        return false;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        SourceLine line;
        line.file = path;
        line.number = number;
        if (!splitWords(text, line.words)) {
            logAt(line, "unterminated quote");
            return false;
        }
        // Lines are appended, so earlier contents of the vector stay.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return true;
}

bool parseInt(const std::string& text, int& value)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // The explicit range matters where long is wider than int; value is written only on success.
    if (errno != 0 || *end != '\0' || v < -2147483647L - 1 || v > 2147483647L) return false;
    value = static_cast<int>(v);
    return true;
}

bool parseFloat(const std::string& text, double& value)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0') return false;
    value = v;
    return true;
}

void logAt(const SourceLine& line, const std::string& message)
{
    std::fprintf(stderr, "art: %s:%d: %s\n", line.file.c_str(), line.number, message.c_str());
}

}  // namespace art
