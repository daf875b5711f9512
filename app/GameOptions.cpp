/*
 * Adds the game's server option to the engine's option parser. Both parse overloads work on a
 * local GameOptions and copy it to out only on success, so a bad option leaves the caller's values
 * as they were.
 */
#include "app/GameOptions.h"

namespace {

// The game's options, writing into server.
std::vector<eng::AppOptions::Extra> gameOptions(net::ServerAddress& server) {
    // A default-made address supplies the host and port for the help text, so the text follows the
    // defaults.
    const net::ServerAddress fallback;
    eng::AppOptions::Extra serverOption;
    serverOption.name = "--server";
    serverOption.valueName = "HOST[:PORT]";
    serverOption.what = "server address";
    serverOption.help = std::string("the game server (also ") + net::kServerEnvironment + "); default " +
                        fallback.host + ":" + std::to_string(fallback.port);
    serverOption.variable = net::kServerEnvironment;
    // Holds a reference to server, so the returned options must not outlive it.
    serverOption.take = [&server](const std::string& value) { return net::parseServerAddress(value, server); };
    return {serverOption};
}

}  // namespace

bool GameOptions::parse(const std::vector<std::string>& args, const eng::AppOptions::Environment& environment,
                        GameOptions& out, std::string& error) {
    GameOptions o;
    if (!eng::AppOptions::parse(args, gameOptions(o.server), environment, o.engine, error)) return false;
    out = o;
    return true;
}

bool GameOptions::parse(int argc, char** argv, GameOptions& out, std::string& error) {
    GameOptions o;
    if (!eng::AppOptions::parse(argc, argv, gameOptions(o.server), o.engine, error)) return false;
    out = o;
    return true;
}

std::string GameOptions::usage() {
    // Only there for the option to refer to; usage parses nothing into it.
    net::ServerAddress unused;
    return eng::AppOptions::usage(gameOptions(unused));
}
