// kwed: the game's program.
#include <cstdio>

#include "app/KwedApp.h"
#include "engine/AppOptions.h"

int main(int argc, char** argv) {
    eng::AppOptions options;
    std::string error;
    if (!eng::AppOptions::parse(argc, argv, options, error)) {
        fprintf(stderr, "kwed: %s\n%s", error.c_str(), eng::AppOptions::usage().c_str());
        return 2;
    }
    KwedApp app;
    return app.run(options);
}
