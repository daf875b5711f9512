#pragma once
// The program's command line: the engine's own options --assets DIR, --data-dir DIR, --headless,
// --frames N, --screenshot FILE, --seed N, --input FILE, and the options the application adds
// (Extra), each of which may also be given by an environment variable; the command line wins.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct AppOptions {
    std::string assetsDir;  // empty: the file utilities' default
    std::string dataDir;    // empty: the file utilities' default
    bool headless = false;
    long frames = 0;         // 0: run until quit
    std::string screenshot;  // empty: none
    bool hasSeed = false;
    uint32_t seed = 0;
    std::string inputFile;  // empty: none

    // An option of the application's: "--name VALUE". The engine's own options come first, so an
    // extra of the same name is never reached.
    struct Extra {
        std::string name;       // "--name"
        std::string valueName;  // shown in the usage and in the message on a bad value
        std::string what;       // what the value is, for messages
        std::string help;       // the usage line's text
        std::string variable;   // environment variable read when the option is not given; empty: none
        // Takes a value; false when it is bad. Called for every occurrence, in order.
        std::function<bool(const std::string& value)> take;
    };
    // An environment variable's value; null when unset.
    using Environment = std::function<const char*(const std::string& name)>;

    // Fills options from argv (argv[0] is the program) and hands the extras their values; on a
    // bad option returns false with a message.
    [[nodiscard]] static bool parse(const std::vector<std::string>& args, const std::vector<Extra>& extras,
                                    const Environment& environment, AppOptions& out, std::string& error);
    // The same from main()'s arguments and the process environment.
    [[nodiscard]] static bool parse(int argc, char** argv, const std::vector<Extra>& extras, AppOptions& out,
                                    std::string& error);
    // One line an option; the application's come after the two directories.
    static std::string usage(const std::vector<Extra>& extras);
};

}  // namespace eng
