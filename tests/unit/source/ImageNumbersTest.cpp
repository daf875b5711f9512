// Every image number (an id of the image table) that has a name is named once, in the image-number
// tables of core/logic (ImageIds.h and the family tables beside it), and written by that name
// everywhere else: a number written bare, or declared again under another name, is what lets two
// screens drift apart when a picture moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = KWED_SOURCE_DIR;

// The game's code that shows pictures: the screens and their parts. The engine knows no picture, the
// content tool makes them, and the engine-free rules and the tests deal in scores and gold too,
// where 5000 is as often a sum as a picture.
const std::vector<std::string> kFolders = {"app", "core", "toolkit", "track", "run", "menus", "roles", "online"};

bool inLogicFolder(const fs::path& p) {
    for (const auto& part : fs::relative(p, kRoot))
        if (part == "logic") return true;
    return false;
}

bool isTable(const fs::path& p) {
    return p.parent_path() == kRoot / "core" / "logic" && p.filename().string().rfind("ImageIds", 0) == 0;
}

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The code without its comments and the contents of its string and character literals, line
// breaks kept so positions still give line numbers.
std::string codeOnly(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? s.size() : end + 2;
            for (; i < stop; ++i)
                if (s[i] == '\n') out += '\n';
        } else if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            out += quote;
            for (++i; i < s.size() && s[i] != quote && s[i] != '\n'; ++i)
                if (s[i] == '\\') ++i;
            if (i < s.size()) out += s[i++];
        } else {
            out += s[i++];
        }
    }
    return out;
}

int lineOf(const std::string& s, size_t pos) {
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + pos, '\n'));
}

// name by number, from every table; a number named twice is reported in `twice`.
std::map<long, std::string> namedNumbers(std::vector<std::string>& twice) {
    std::map<long, std::string> names;
    const std::regex entry(R"(\b(IMG_\w+)\s*=\s*(\d+)\s*[,;])");
    for (const auto& e : fs::directory_iterator(kRoot / "core" / "logic")) {
        if (!isTable(e.path())) continue;
        const std::string code = codeOnly(read(e.path()));
        for (std::sregex_iterator it(code.begin(), code.end(), entry), end; it != end; ++it) {
            const long n = std::stol((*it)[2].str());
            const std::string name = (*it)[1].str();
            auto [at, fresh] = names.emplace(n, name);
            if (!fresh) twice.push_back(std::to_string(n) + " is " + at->second + " and " + name);
        }
    }
    return names;
}

}  // namespace

TEST(ImageNumbers, EachIsNamedOnceAndWrittenByItsName) {
    std::vector<std::string> twice;
    const std::map<long, std::string> names = namedNumbers(twice);
    ASSERT_GT(names.size(), 100u) << "the tables hold too few names to mean anything";
    EXPECT_TRUE(twice.empty()) << ::testing::PrintToString(twice);

    // Image numbers are 3000 and up; the texts' ids, z orders and sizes of the screens stay below.
    const std::regex literal(R"((^|[^\w.])(\d{4,5})(?![\w.]))");
    std::vector<std::string> bare;
    for (const auto& folder : kFolders) {
        if (!fs::is_directory(kRoot / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(kRoot / folder)) {
            const fs::path& p = e.path();
            if (!e.is_regular_file() || isTable(p) || inLogicFolder(p) ||
                (p.extension() != ".cpp" && p.extension() != ".h"))
                continue;
            const std::string code = codeOnly(read(p));
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                const long n = std::stol((*it)[2].str());
                const auto name = names.find(n);
                if (name == names.end()) continue;
                bare.push_back(fs::relative(p, kRoot).string() + ":" + std::to_string(lineOf(code, it->position(2))) +
                               "  " + std::to_string(n) + " is " + name->second);
            }
        }
    }
    EXPECT_TRUE(bare.empty()) << bare.size() << " image numbers written bare:\n" << ::testing::PrintToString(bare);
}
