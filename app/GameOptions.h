#pragma once
// The program's command line: the engine's options and the game's own --server HOST[:PORT] (else
// the KWED_SERVER environment variable; 127.0.0.1:80 when neither gives one).
#include <string>
#include <vector>

#include "engine/AppOptions.h"
#include "net/logic/ServerAddress.h"

struct GameOptions {
    eng::AppOptions engine;
    net::ServerAddress server;

    // Fills options from argv (argv[0] is the program); on a bad option returns false with a
    // message, options unchanged.
    [[nodiscard]] static bool parse(const std::vector<std::string>& args,
                                    const eng::AppOptions::Environment& environment, GameOptions& out,
                                    std::string& error);
    // The same from main()'s arguments and the process environment.
    [[nodiscard]] static bool parse(int argc, char** argv, GameOptions& out, std::string& error);
    static std::string usage();
};
