#pragma once
// The program's command line: --assets DIR, --data-dir DIR, --server HOST[:PORT] (else the
// KWED_SERVER environment variable), --headless, --frames N, --screenshot FILE, --seed N,
// --input FILE.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AppOptions {
    static constexpr const char* kDefaultServerHost = "127.0.0.1";
    static constexpr int kDefaultServerPort = 80;

    std::string assetsDir;   // empty: the file utilities' default
    std::string dataDir;     // empty: the file utilities' default
    std::string serverHost = kDefaultServerHost;
    int serverPort = kDefaultServerPort;
    bool headless = false;
    long frames = 0;         // 0: run until quit
    std::string screenshot;  // empty: none
    bool hasSeed = false;
    uint32_t seed = 0;
    std::string inputFile;   // empty: none

    // Fills options from argv (argv[0] is the program); on a bad option returns false with a
    // message. serverEnv is the value of KWED_SERVER (null when unset); --server wins over it.
    [[nodiscard]] static bool parse(const std::vector<std::string>& args, const char* serverEnv, AppOptions& out,
                                    std::string& error);
    [[nodiscard]] static bool parse(int argc, char** argv, AppOptions& out, std::string& error);
    // "HOST[:PORT]" with a host name, IPv4 address or bracketed IPv6 address, port 1-65535.
    [[nodiscard]] static bool parseServer(const std::string& text, std::string& host, int& port);
    static std::string usage();
};

}  // namespace eng
