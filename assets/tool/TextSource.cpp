/*
 * Parses numbered text lines into a map by id, resolving escapes and checking the encoding. Each
 * line goes through the same steps: trim the front, read the id, take one separator, unescape the
 * rest, then validate and store it. The first bad line stops the parse, and texts from the lines
 * before it stay in the map.
 */
#include "assets/tool/TextSource.h"

#include <cctype>
#include <sstream>

bool isValidUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes C0 and C1 are left out because they could only encode values that fit in one
        // byte.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else
            return false;
        // i + extra is the index of the last continuation byte, so a sequence cut short by the end
        // of the string is refused.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each continuation byte adds 6 bits: C3 A9 gives 3 * 64 + 41 = 0xE9.
            cp = (cp << 6) | (d & 0x3F);
        }
        // Refuses values written with more bytes than they need, surrogates, and code points
        // beyond 0x10FFFF.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

bool parseTextSource(const std::string& source, std::map<uint32_t, std::string>& texts, std::string& error)
{
    std::istringstream in(source);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t p = 0;
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
        // Only a "#" before the id marks a comment; one later in the line is part of the text.
        if (p == line.size() || line[p] == '#') continue;
        size_t q = p;
        while (q < line.size() && std::isdigit(static_cast<unsigned char>(line[q]))) ++q;
        // Nine digits at most keep the value below 2^32 and stop stoul from throwing.
        if (q == p || q - p > 9) return fail("expected a text id");
        const uint32_t id = static_cast<uint32_t>(std::stoul(line.substr(p, q - p)));
        if (q == line.size() || (line[q] != ' ' && line[q] != '\t')) return fail("expected a space after the id");
        // Skips a single separator, so further spaces, including trailing ones, belong to the
        // text.
        ++q;
        std::string text;
        for (size_t i = q; i < line.size(); ++i) {
            if (line[i] != '\\') {
                text += line[i];
                continue;
            }
            if (i + 1 == line.size()) return fail("a lone backslash at the end");
            const char e = line[++i];
            if (e == 'n') text += '\n';
            else if (e == '\\')
                text += '\\';
            else
                return fail(std::string("unknown escape \\") + e);
        }
        if (text.empty()) return fail("empty text");
        if (!isValidUtf8(text)) return fail("not UTF-8");
        // The map may already hold entries from the caller, and an id found there counts as a
        // repeat too.
        if (!texts.emplace(id, text).second) return fail("text " + std::to_string(id) + " given twice");
    }
    return true;
}
