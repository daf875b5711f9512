// The content the build made into the assets directory: the pack reads back through the game's
// pack manager and holds every table, and the files the tables name are beside it.
#include <fstream>
#include <sstream>

#include "ContentTestDir.h"
#include "assets/tool/PackCheck.h"
#include "assets/tool/PackReader.h"
#include "assets/tool/SoundSource.h"
#include "assets/tool/TextSource.h"

namespace {

const std::string kAssets = KWED_ASSETS_DIR;

std::string source(const std::string& name) {
    std::ifstream in(std::string(KWED_SOURCE_DIR) + "/assets/data/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class BuiltPack : public ContentDirTest {};

TEST_F(BuiltPack, ReadsBackWithEveryTable) {
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(checkPack(kAssets + "/res.z", out), 0);
    std::fclose(out);

    CCResManager* res = loadThroughGame(kAssets + "/res.z");
    ASSERT_NE(res, nullptr);
    std::map<uint32_t, std::string> texts;
    std::string error;
    ASSERT_TRUE(parseTextSource(source("strings.txt"), texts, error)) << error;
    EXPECT_EQ(res->stringCount(), texts.size());
    for (const auto& [id, text] : texts) EXPECT_EQ(res->GetText(id), text) << id;
    std::vector<uint8_t> file;
    for (long id : {1L, 2L, 3L, 4L, 5L, 100L, 121L, 190L, 264L}) EXPECT_TRUE(res->LoadFileData(id, file)) << id;
}

TEST_F(BuiltPack, NamedFilesAreInTheAssets) {
    std::vector<SoundEntry> sounds;
    std::string error;
    ASSERT_TRUE(parseSoundSource(source("sounds.txt"), sounds, error)) << error;
    for (const SoundEntry& s : sounds) EXPECT_TRUE(std::filesystem::exists(kAssets + "/" + s.file)) << s.file;
    EXPECT_GT(std::filesystem::file_size(kAssets + "/fonts/Paint Boy.ttf"), 10000u);
}

}  // namespace
