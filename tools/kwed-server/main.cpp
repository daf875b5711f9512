// kwed-server: the game server for local play and testing, in memory.
//   kwed-server [--listen HOST:PORT] [--player NAME]...
// Then start the game with --server HOST:PORT.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "net/ServerAddress.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/HttpListener.h"

namespace {

HttpListener* g_listener = nullptr;

void onSignal(int) {
    if (g_listener) g_listener->stop();
}

int usage() {
    std::fprintf(stderr, "usage: kwed-server [--listen HOST:PORT] [--player NAME]...\n"
                         "  --listen   IPv4 address and port to serve on (default 127.0.0.1:8080)\n"
                         "  --player   add a player of that name, for quick matches\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    net::ServerAddress listen;
    listen.port = 8080;
    GameServer server;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--listen" && i + 1 < argc) {
            if (!net::parseServerAddress(argv[++i], listen)) return usage();
        } else if (arg == "--player" && i + 1 < argc) {
            const char* name = argv[++i];
            int32_t id = server.addPlayer(name);
            std::printf("player %d: %s\n", id, name);
        } else {
            return usage();
        }
    }
    HttpListener listener([&server](const std::string& method, const std::string& path,
                                    const std::vector<uint8_t>& body) {
        return server.handleHttp(method, path, body);
    });
    if (!listener.bind(listen.host, static_cast<uint16_t>(listen.port))) return 1;
    g_listener = &listener;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    std::printf("kwed-server on http://%s:%u%s\n", listen.host.c_str(), listener.port(),
                net::kServerScriptPath);
    std::fflush(stdout);
    listener.run();
    g_listener = nullptr;
    return 0;
}
