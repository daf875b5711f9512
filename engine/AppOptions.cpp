#include "engine/AppOptions.h"

#include <cerrno>
#include <cstdlib>

namespace eng {

namespace {

bool parseLong(const std::string& text, long low, long high, long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < low || value > high) return false;
    out = static_cast<long>(value);
    return true;
}

bool hostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

bool AppOptions::parseServer(const std::string& text, std::string& host, int& port) {
    std::string h;
    std::string rest;
    if (!text.empty() && text[0] == '[') {
        const size_t close = text.find(']');
        if (close == std::string::npos || close == 1) return false;
        h = text.substr(0, close + 1);
        for (size_t i = 1; i < close; ++i) {
            const char c = text[i];
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.'))
                return false;
        }
        rest = text.substr(close + 1);
    } else {
        const size_t colon = text.find(':');
        h = text.substr(0, colon);
        rest = colon == std::string::npos ? std::string() : text.substr(colon);
        if (h.empty()) return false;
        for (char c : h)
            if (!hostCharacter(c)) return false;
    }
    int p = kDefaultServerPort;
    if (!rest.empty()) {
        long value = 0;
        if (rest[0] != ':' || !parseLong(rest.substr(1), 1, 65535, value)) return false;
        p = static_cast<int>(value);
    }
    host = h;
    port = p;
    return true;
}

bool AppOptions::parse(const std::vector<std::string>& args, const char* serverEnv, AppOptions& out,
                       std::string& error) {
    AppOptions o;
    bool serverGiven = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        } else if (a == "--server") {
            if (!value(v)) return false;
            if (!parseServer(v, o.serverHost, o.serverPort)) {
                error = "bad server address \"" + v + "\" (HOST[:PORT])";
                return false;
            }
            serverGiven = true;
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
            o.hasSeed = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    if (!serverGiven && serverEnv && *serverEnv) {
        if (!parseServer(serverEnv, o.serverHost, o.serverPort)) {
            error = std::string("bad server address in KWED_SERVER \"") + serverEnv + "\"";
            return false;
        }
    }
    out = o;
    return true;
}

bool AppOptions::parse(int argc, char** argv, AppOptions& out, std::string& error) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parse(args, std::getenv("KWED_SERVER"), out, error);
}

std::string AppOptions::usage() {
    return "options:\n"
           "  --assets DIR          the content directory\n"
           "  --data-dir DIR        the writable directory for the player's files\n"
           "  --server HOST[:PORT]  the game server (also KWED_SERVER); default 127.0.0.1:80\n"
           "  --headless            no window: offscreen video, software rendering\n"
           "  --frames N            quit after N frames\n"
           "  --screenshot FILE     write the last frame as PNG\n"
           "  --seed N              fixed random seed\n"
           "  --input FILE          a script of timed input events\n";
}

}  // namespace eng
