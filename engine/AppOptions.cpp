/*
 * Reads options in two passes. The first walks the arguments, filling a local AppOptions and
 * handing application options to their take callbacks; the second offers environment variables to
 * the extras the first pass did not meet. The caller's out is assigned only after both succeed, so
 * a failure leaves it as it was, though values already handed to take stay handed over.
 */
#include "engine/AppOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace eng {

namespace {

// Accepts a decimal number within low..high and writes out only on success. "12x" stops at the x,
// so *end is not the terminator and the text is refused.
bool parseLong(const std::string& text, long low, long high, long& out) {
    if (text.empty()) return false;
    // strtoll signals overflow through errno and never clears it, so a stale value would reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < low || value > high) return false;
    out = static_cast<long>(value);
    return true;
}

const char* processEnvironment(const std::string& name) { return std::getenv(name.c_str()); }

// The result points into extras, and parse later compares it with &extra by address, so it must
// come from the caller's vector and not a copy. The first of two equal names wins.
const AppOptions::Extra* findExtra(const std::vector<AppOptions::Extra>& extras, const std::string& name) {
    for (const AppOptions::Extra& e : extras)
        if (e.name == name) return &e;
    return nullptr;
}

// "  --name VALUE" padded to the help column.
std::string usageLine(const std::string& option, const std::string& help) {
    constexpr size_t kHelpColumn = 24;
    std::string line = "  " + option;
    // "  --seed N" is 10 characters, so 14 blanks bring its help to column 24. An option too long
    // to leave two blanks gets exactly two and its help starts further right.
    line += line.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : std::string(2, ' ');
    return line + help + "\n";
}

}  // namespace

bool AppOptions::parse(const std::vector<std::string>& args, const std::vector<Extra>& extras,
                       const Environment& environment, AppOptions& out, std::string& error) {
    AppOptions o;
    std::vector<const Extra*> given;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so "--input
        // --headless" makes "--headless" the file name.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return false;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return false;
            if (!parseLong(v, 1, 1000000000L, n)) {
                error = "bad frame count \"" + v + "\"";
                return false;
            }
            o.frames = n;
        } else if (a == "--seed") {
            long n = 0;
            if (!value(v)) return false;
            if (!parseLong(v, 0, 4294967295L, n)) {
                error = "bad seed \"" + v + "\"";
                return false;
            }
            o.seed = static_cast<uint32_t>(n);
            // Tells "--seed 0" apart from no seed at all, since seed is 0 in both.
            o.hasSeed = true;
        } else if (const Extra* extra = findExtra(extras, a)) {
            if (!value(v)) return false;
            // Calling an empty std::function throws, so an extra without take counts as refusing
            // the value.
            if (!extra->take || !extra->take(v)) {
                error = "bad " + extra->what + " \"" + v + "\" (" + extra->valueName + ")";
                return false;
            }
            given.push_back(extra);
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    for (const Extra& extra : extras) {
        if (extra.variable.empty() || std::find(given.begin(), given.end(), &extra) != given.end()) continue;
        const char* v = environment ? environment(extra.variable) : nullptr;
        // A variable set to nothing counts as unset, while an empty value on the command line does
        // reach take.
        if (!v || !*v) continue;
        if (!extra.take || !extra.take(v)) {
            error = "bad " + extra.what + " in " + extra.variable + " \"" + v + "\"";
            return false;
        }
    }
    out = o;
    return true;
}

bool AppOptions::parse(int argc, char** argv, const std::vector<Extra>& extras, AppOptions& out, std::string& error) {
    std::vector<std::string> args;
    // A null entry becomes an empty string, because building a std::string from null is undefined.
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parse(args, extras, processEnvironment, out, error);
}

std::string AppOptions::usage(const std::vector<Extra>& extras) {
    std::string text = "options:\n";
    text += usageLine("--assets DIR", "the content directory");
    text += usageLine("--data-dir DIR", "the writable directory for the player's files");
    for (const Extra& extra : extras) text += usageLine(extra.name + " " + extra.valueName, extra.help);
    text += usageLine("--headless", "no window: offscreen video, software rendering");
    text += usageLine("--frames N", "quit after N frames");
    text += usageLine("--screenshot FILE", "write the last frame as PNG");
    text += usageLine("--seed N", "fixed random seed");
    text += usageLine("--input FILE", "a script of timed input events");
    return text;
}

}  // namespace eng
