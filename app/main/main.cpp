// kwed: the game's program.
#include <cstdio>

#include "app/GameOptions.h"
#include "app/KwedApp.h"

// A bad command line ends with status 2 and the usage on stderr, before any application object
// exists.
int main(int argc, char** argv) {
    GameOptions options;
    std::string error;
    if (!GameOptions::parse(argc, argv, options, error)) {
        fprintf(stderr, "kwed: %s\n%s", error.c_str(), GameOptions::usage().c_str());
        return 2;
    }
    KwedApp app(options);
    return app.run(options.engine);
}
