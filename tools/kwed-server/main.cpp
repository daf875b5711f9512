// kwed-server: the game server for local play and testing.
//   kwed-server [--host ADDR] [--port N] [--db FILE] [--turn-seconds N] [--hostile MODE] [--player NAME]...
// Then start the game with --server ADDR:N.
#include <arpa/inet.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "net/logic/ServerAddress.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/HostileMode.h"
#include "tools/kwed-server/HttpListener.h"
#include "tools/kwed-server/ServerLimits.h"
#include "tools/kwed-server/ServerStateFile.h"

namespace {

constexpr const char* kDefaultHost = "127.0.0.1";
constexpr int kDefaultPort = 8080;

// Non-null only while main's listener is bound and alive. A signal handler gets nothing but the
// signal number, so it has to reach the listener through this global.
HttpListener* g_listener = nullptr;

// Runs for SIGINT and SIGTERM. It only asks the listener to stop; the exit status is still chosen
// in main, after run() has returned.
void onSignal(int) {
    if (g_listener) g_listener->stop();
}

// The stream is a parameter because --help writes to stdout and a usage error to stderr. The
// arguments must keep the order of the conversions in the text: host, port, longest turn, default
// turn, hostile modes.
void printUsage(FILE* to) {
    std::fprintf(to,
                 "usage: kwed-server [--host ADDR] [--port N] [--db FILE] [--turn-seconds N] [--hostile MODE]\n"
                 "                   [--player NAME]...\n"
                 "  --host ADDR     IPv4 address to listen on (default %s)\n"
                 "  --port N        port to listen on, 0 for any free one (default %d)\n"
                 "  --db FILE       keep the state in the SQLite database FILE (made when missing); each\n"
                 "                  request's changes are committed before its reply. Without it the state\n"
                 "                  is in memory only. An old state file given here is imported once: it\n"
                 "                  is replaced by a database holding all of it\n"
                 "  --state FILE    the same as --db FILE (its earlier name)\n"
                 "  --turn-seconds N\n"
                 "                  the time a player has for a turn of a duel, 1 to %d seconds (default\n"
                 "                  %d, one day); a turn not played by then is lost: the duel is decided\n"
                 "                  as a forfeit of the side whose turn it was\n"
                 "  --hostile MODE  answer every request in a hostile way, for testing clients:\n%s"
                 "  --player NAME   add a player of that name, for quick matches\n"
                 "  --help          this text\n"
                 "Then start the game with --server ADDR:PORT.\n",
                 kDefaultHost, kDefaultPort, server_limits::kMaxTurnSeconds, server_limits::kDefaultTurnSeconds,
                 hostile::describeAll().c_str());
}

// Returns the exit status 2 so that main can return the call itself; failures after the options
// are parsed exit with 1.
int usageError(const std::string& why) {
    std::fprintf(stderr, "kwed-server: %s\n", why.c_str());
    printUsage(stderr);
    return 2;
}

// Accepts a whole decimal number from 0 to 65535 and writes port only on success. "8080" gives
// 8080; "" and "abc" fail because nothing was read, "80x" because text is left over, and a number
// too big for long through errno. The range is checked before the cast to int.
bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 0 || v > 65535) return false;
    port = static_cast<int>(v);
    return true;
}

// Parsed like a port, but from 1 up, so "0" is refused. On failure seconds keeps its value.
bool parseTurnSeconds(const char* text, int32_t& seconds) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 1 || v > server_limits::kMaxTurnSeconds) return false;
    seconds = static_cast<int32_t>(v);
    return true;
}

bool isLoopback(const std::string& host) {
    in_addr a{};
    return ::inet_pton(AF_INET, host.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = kDefaultHost;
    int port = kDefaultPort;
    std::string statePath;
    HostileMode mode = HostileMode::None;
    int32_t turnSeconds = server_limits::kDefaultTurnSeconds;
    std::vector<std::string> players;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // final else, reported as incomplete. A value is taken as it stands, even one that begins
        // with dashes.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            return 0;
        } else if (arg == "--host" && hasValue) {
            host = argv[++i];
        } else if (arg == "--port" && hasValue) {
            // The index has already moved on when the message is built, so argv[i] there is the
            // refused value, not the option.
            if (!parsePort(argv[++i], port)) return usageError(std::string("not a port: ") + argv[i]);
        } else if ((arg == "--db" || arg == "--state") && hasValue) {
            // Both spellings fill the same variable, so the later one on the command line wins.
            statePath = argv[++i];
        } else if (arg == "--turn-seconds" && hasValue) {
            if (!parseTurnSeconds(argv[++i], turnSeconds))
                return usageError(std::string("not a turn length in seconds: ") + argv[i]);
        } else if (arg == "--hostile" && hasValue) {
            auto parsed = hostile::parse(argv[++i]);
            if (!parsed) return usageError(std::string("no hostile mode ") + argv[i]);
            mode = *parsed;
        } else if (arg == "--player" && hasValue) {
            // Names are only collected here, since the database may be named by a later option.
            players.emplace_back(argv[++i]);
        } else {
            return usageError("unknown or incomplete option " + arg);
        }
    }

    GameServer server;
    server.setTurnSeconds(turnSeconds);
    // Keeps lines logged from different threads from overlapping. Being static, it can be used by
    // the lambda without a capture.
    static std::mutex logMutex;
    server.setLog([](const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::fprintf(stderr, "%s\n", line.c_str());
    });
    if (!statePath.empty()) {
        // What earlier servers on this file left when they were killed in the middle of an import
        // (or, before the database, of a write of the state file).
        for (const std::string& stale : server_state::removeStaleTemporaries(statePath))
            std::fprintf(stderr, "kwed-server: removed the stale temporary file %s\n", stale.c_str());
        std::string error;
        // A refused database ends the program; the server does not fall back to keeping its state
        // in memory.
        if (!server.useDatabase(statePath, error)) {
            std::fprintf(stderr, "kwed-server: database %s refused: %s\n", statePath.c_str(), error.c_str());
            return 1;
        }
    }
    for (const std::string& name : players) {
        int32_t id = server.addPlayer(name);
        std::printf("player %d: %s\n", id, name.c_str());
    }
    server.setHostile(mode);

    // The handler holds server by reference. This works because server is declared first and so is
    // destroyed after the listener.
    HttpListener listener(
        [&server](const std::string& method, const std::string& path, const std::vector<uint8_t>& body,
                  const HttpHeaders& headers) { return server.handleHttp(method, path, body, headers); });
    // The cast loses nothing, as parsePort has limited the value to 0 to 65535.
    if (!listener.bind(host, static_cast<uint16_t>(port))) return 1;
    // Set before the handlers are installed, so that the first signal they receive already finds a
    // listener to stop.
    g_listener = &listener;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // Prints the listener's own port, because with --port 0 the requested number is not the one in
    // use.
    std::printf("kwed-server on http://%s:%u%s\n", host.c_str(), listener.port(), net::kServerScriptPath);
    if (mode != HostileMode::None) std::printf("hostile replies: %s\n", hostile::name(mode));
    if (!isLoopback(host))
        std::printf(
            "warning: requests travel in plain HTTP; a peer that can read the traffic to %s can take a "
            "player's key\n",
            host.c_str());
    // Output to a pipe or file is buffered, and run() does not return until serving ends; without
    // the flush a script waiting for the address line would not see it.
    std::fflush(stdout);
    const bool served = listener.run();
    // Cleared before main returns and destroys the listener, so a late signal does not call into a
    // dead object.
    g_listener = nullptr;
    if (!served) return 1;
    // Even after an orderly stop the status is 1 if the server reports a failed write of its
    // state.
    return server.stateWriteFailed() ? 1 : 0;
}
