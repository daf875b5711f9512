// The layering of the code, as far as the build cannot enforce it: an include never climbs out of
// its folder with "../" (the include roots are what keep a layer from seeing the ones above it), the
// engine-free rules of */logic include no platform library, and no layer declares a class of a
// layer above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = KWED_SOURCE_DIR;

// The game's libraries, lowest first; the three screen families share one height.
const std::map<std::string, int> kLayerHeight = {
    {"engine", 0}, {"net", 1},   {"core", 2},  {"toolkit", 3}, {"track", 4},
    {"run", 5},    {"menus", 6}, {"roles", 6}, {"online", 6},  {"app", 7},
};

// Every folder that holds code of ours.
const std::vector<std::string> kCodeFolders = {"engine", "net", "core",  "toolkit", "track", "run",  "menus", "roles",
                                               "online", "app", "tools", "tests",   "bench", "fuzz", "assets"};

bool isCode(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".cpp" || ext == ".h";
}

std::vector<fs::path> codeFilesUnder(const std::string& folder) {
    std::vector<fs::path> files;
    const fs::path dir = kRoot / folder;
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && isCode(e.path())) files.push_back(e.path());
    return files;
}

std::vector<std::string> linesOf(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string where(const fs::path& p, size_t line) {
    return fs::relative(p, kRoot).string() + ":" + std::to_string(line + 1);
}

bool inLogicFolder(const fs::path& p) {
    for (const auto& part : fs::relative(p, kRoot))
        if (part == "logic") return true;
    return false;
}

}  // namespace

TEST(LayerRules, NoIncludeClimbsOutOfItsFolder) {
    const std::regex climbing(R"(^\s*#\s*include\s*["<][^">]*\.\./)");
    std::vector<std::string> found;
    for (const auto& folder : kCodeFolders)
        for (const auto& file : codeFilesUnder(folder)) {
            const auto lines = linesOf(file);
            for (size_t i = 0; i < lines.size(); ++i)
                if (std::regex_search(lines[i], climbing)) found.push_back(where(file, i) + "  " + lines[i]);
        }
    EXPECT_TRUE(found.empty()) << "includes through \"../\" pass by the layers' include roots:\n"
                               << ::testing::PrintToString(found);
}

TEST(LayerRules, EngineFreeRulesIncludeNoPlatformLibrary) {
    // What the engine is built on; zlib stays allowed (the pack reader inflates).
    const std::regex platform(R"(^\s*#\s*include\s*[<"](SDL|SDL2/|curl/|tinyxml2|fontconfig/|cairo|microhttpd))");
    std::vector<std::string> found;
    for (const auto& [layer, height] : kLayerHeight)
        for (const auto& file : codeFilesUnder(layer)) {
            if (!inLogicFolder(file)) continue;
            const auto lines = linesOf(file);
            for (size_t i = 0; i < lines.size(); ++i)
                if (std::regex_search(lines[i], platform)) found.push_back(where(file, i) + "  " + lines[i]);
        }
    EXPECT_TRUE(found.empty()) << "the rules of */logic run without the platform:\n" << ::testing::PrintToString(found);
}

TEST(LayerRules, NoLayerDeclaresAClassOfALayerAboveIt) {
    // Where each class of the game is defined: "class Name ... {" or "struct Name ... {" in a header.
    const std::regex definition(R"(^(class|struct)\s+([A-Za-z_]\w*)\b[^;]*\{)");
    std::map<std::string, std::string> definedIn;  // class -> layer
    for (const auto& [layer, height] : kLayerHeight)
        for (const auto& file : codeFilesUnder(layer)) {
            if (file.extension() != ".h") continue;
            for (const auto& line : linesOf(file)) {
                std::smatch m;
                if (std::regex_search(line, m, definition)) definedIn.emplace(m[2].str(), layer);
            }
        }
    ASSERT_GT(definedIn.size(), 100u) << "the class scan found too few classes to mean anything";

    const std::regex declaration(R"(^(class|struct)\s+([A-Za-z_]\w*)\s*;)");
    std::vector<std::string> found;
    for (const auto& [layer, height] : kLayerHeight)
        for (const auto& file : codeFilesUnder(layer)) {
            const auto lines = linesOf(file);
            for (size_t i = 0; i < lines.size(); ++i) {
                std::smatch m;
                if (!std::regex_search(lines[i], m, declaration)) continue;
                const auto it = definedIn.find(m[2].str());
                if (it != definedIn.end() && kLayerHeight.at(it->second) > height)
                    found.push_back(where(file, i) + "  " + m[2].str() + " lives in " + it->second + "/");
            }
        }
    EXPECT_TRUE(found.empty()) << "a layer knows only the layers below it:\n" << ::testing::PrintToString(found);
}

// The client's done flags are read and cleared through CUserData::take only, outside net/ and its
// own tests; the track and the run are handed their duel turn and never read the client.
TEST(LayerRules, OnlyTheClientTouchesItsDoneFlagsAndTheRunNeverReadsIt) {
    const std::regex flagField(
        R"(\b(loginDone|mailBoxDone|matchListDone|rankListsDone|quickMatchDone|matchPlayerDone|scoreDialogClosed|)"
        R"(runDialogClosed|downloadRunDone|openBoxDone|addFriendDone|sendMailDone|searchNameDone|deleteFriendDone|)"
        R"(loginRewardDone|startMatchDone)\b)");
    const fs::path self = fs::path("tests") / "unit" / "source" / "LayerRulesTest.cpp";
    std::vector<std::string> flags;
    for (const auto& folder : kCodeFolders)
        for (const auto& file : codeFilesUnder(folder)) {
            const fs::path rel = fs::relative(file, kRoot);
            const std::string top = rel.begin()->string();
            if (top == "net" || rel == self || rel.string().rfind("tests/unit/net/", 0) == 0) continue;
            const auto lines = linesOf(file);
            for (size_t i = 0; i < lines.size(); ++i)
                if (std::regex_search(lines[i], flagField)) flags.push_back(where(file, i) + "  " + lines[i]);
        }
    EXPECT_TRUE(flags.empty()) << "a done flag is taken with CUserData::take:\n" << ::testing::PrintToString(flags);

    const std::regex client(R"(\bCUserData\b|\buserData\b|net/CUserData\.h)");
    std::vector<std::string> reads;
    for (const std::string folder : {"track", "run"})
        for (const auto& file : codeFilesUnder(folder)) {
            const auto lines = linesOf(file);
            for (size_t i = 0; i < lines.size(); ++i)
                if (std::regex_search(lines[i], client)) reads.push_back(where(file, i) + "  " + lines[i]);
        }
    EXPECT_TRUE(reads.empty()) << "the run reads the turn it is handed, not the client:\n"
                               << ::testing::PrintToString(reads);
}
