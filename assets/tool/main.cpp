// kwed-content: makes the game's content at build time and checks a built pack.
//   kwed-content build --source DIR --out DIR
//   kwed-content check PACK
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/tool/ContentBuild.h"
#include "assets/tool/PackCheck.h"

namespace {
int usage()
{
    std::fprintf(stderr,
                 "usage: kwed-content build --source DIR --out DIR\n"
                 "       kwed-content check PACK\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return usage();
    const std::string verb = argv[1];
    if (verb == "check") {
        if (argc != 3) return usage();
        return checkPack(argv[2], stdout);
    }
    if (verb == "build") {
        std::string source, out;
        for (int i = 2; i < argc; ++i) {
            if (!std::strcmp(argv[i], "--source") && i + 1 < argc) source = argv[++i];
            else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
                out = argv[++i];
            else
                return usage();
        }
        if (source.empty() || out.empty()) return usage();
        return buildContent(source, out) ? 0 : 1;
    }
    return usage();
}
