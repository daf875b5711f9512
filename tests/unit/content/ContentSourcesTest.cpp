// The readable content sources as the build turns them into pack data: every text, sound and map
// record the game asks for is there, in the form the game's own readers expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "assets/tool/SoundSource.h"
#include "assets/tool/SoundSynth.h"
#include "assets/tool/TextSource.h"
#include "assets/tool/TrackSource.h"
#include "core/CCSoundManager.h"
#include "core/logic/RandomSource.h"
#include "track/logic/MapLibrary.h"
#include "track/logic/MapRecord.h"
#include "track/logic/TileDefs.h"
#include "track/logic/TrackGenerator.h"
#include "track/logic/TrackState.h"

namespace {

// Opened in binary so the parser sees the bytes as they are on disk, carriage returns included. A
// file that cannot be opened gives an empty string and no error here, so a wrong name first shows
// in the checks made on the parsed content.
std::string source(const std::string& name) {
    std::ifstream in(std::string(KWED_SOURCE_DIR) + "/assets/data/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Both ends are included. The last id must stay below the largest uint32_t, or the counter would
// wrap and the loop would not end.
void addRange(std::set<uint32_t>& ids, uint32_t first, uint32_t last) {
    for (uint32_t id = first; id <= last; ++id) ids.insert(id);
}

// Rows of each task type's ladder; the task line of type t, step s is text 10 (t + 1) + s.
constexpr int kTaskRows[15] = {10, 9, 8, 6, 6, 6, 3, 4, 3, 4, 3, 4, 7, 5, 7};

// Type 0 has 10 rows and gives 10 to 19, type 3 has 6 and gives 40 to 45, type 14 has 7 and gives
// 150 to 156. No type may have more than 10 rows, or its ids would run into those of the next
// type.
std::set<uint32_t> taskTextIds() {
    std::set<uint32_t> ids;
    for (int t = 0; t < 15; ++t)
        for (int s = 0; s < kTaskRows[t]; ++s) ids.insert(uint32_t(10 * (t + 1) + s));
    return ids;
}

// The check runs both ways for task lines: each wanted id must exist, and no other id may stand
// between them. Outside the task range an extra text is accepted, so a newly used id has to be
// added to the ranges by hand to be covered.
TEST(ContentTexts, EveryReferencedTextIsThere) {
    std::map<uint32_t, std::string> texts;
    std::string error;
    ASSERT_TRUE(parseTextSource(source("strings.txt"), texts, error)) << error;

    std::set<uint32_t> wanted = taskTextIds();
    // Ranges are inclusive at both ends; a single id is written as a range with equal ends.
    struct Range {
        uint32_t first, last;
    } ranges[] = {
        {200, 259},   {300, 359},   {450, 450},   {499, 503},   {550, 565},   {580, 585}, {600, 600},
        {610, 610},   {700, 723},   {749, 758},   {800, 800},   {850, 870},   {900, 907}, {915, 925},
        {1000, 1012}, {1020, 1024}, {1030, 1042}, {1057, 1060}, {1068, 1073},
    };
    for (const Range& r : ranges) addRange(wanted, r.first, r.last);
    for (uint32_t id : wanted) EXPECT_TRUE(texts.count(id)) << "text " << id << " is missing";

    // The task range holds nothing but task lines: a stray id there is a wrong type or step.
    for (const auto& [id, text] : texts) {
        // The span covers fifteen blocks of ten, from 10 * (0 + 1) to 10 * (14 + 1) + 9. Id 29,
        // for example, lies inside it but is refused, because type 1 has 9 rows and ends at 28.
        if (id >= 10 && id < 160) {
            EXPECT_TRUE(taskTextIds().count(id)) << "text " << id << " is no task line";
        }
        EXPECT_EQ(text.find('%'), std::string::npos) << "text " << id << " looks like a format";
    }
}

TEST(ContentTexts, SourceFormatFaults) {
    struct Case {
        const char* name;
        const char* source;
        bool ok;
        // Compared only when ok is true; the refused cases carry 0 as a filler.
        size_t count;
    } cases[] = {
        {"comments and blanks", "# c\n\n10 Run\n  # indented comment\n11 Jump\r\n", true, 2},
        {"escapes", "5 a\\nb \\\\ c\n", true, 1},
        {"repeated id", "10 a\n10 b\n", false, 0},
        {"empty text", "10 \n", false, 0},
        {"no id", "abc\n", false, 0},
        {"unknown escape", "10 a\\t\n", false, 0},
        {"not UTF-8", "10 \xC3\x28\n", false, 0},
        {"overlong UTF-8", "10 \xC0\xAF\n", false, 0},
        {"cut UTF-8 at the end", "10 abc\xE2\x82\n", false, 0},
    };
    // The three UTF-8 faults differ in kind: C3 needs a continuation byte but 28 follows, C0 AF is
    // a two-byte form of a character that fits in one, and E2 82 opens a three-byte sequence that
    // the line end cuts short.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<uint32_t, std::string> texts;
        std::string error;
        EXPECT_EQ(parseTextSource(c.source, texts, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(texts.size(), c.count);
        }
    }
    // The table above checks only acceptance and counts, so the decoded text is compared here.
    std::map<uint32_t, std::string> texts;
    std::string error;
    // The C++ literal holds a backslash and an n, which the parser must turn into a real line
    // break, and two backslashes, which must become one.
    ASSERT_TRUE(parseTextSource("5 a\\nb \\\\ c\n1021  gold\n", texts, error));
    EXPECT_EQ(texts[5], "a\nb \\ c");
    EXPECT_EQ(texts[1021], " gold") << "one space separates the id; further spaces are text";
}

// The loop over the entries refuses numbers outside the two sets, and the lookups in the encoded
// table then catch numbers that are absent. Both halves are needed to pin the list exactly.
TEST(ContentSounds, EveryPlayedNumberHasASound) {
    std::vector<SoundEntry> sounds;
    std::string error;
    ASSERT_TRUE(parseSoundSource(source("sounds.txt"), sounds, error)) << error;

    std::set<int> music = {2, 3, 4, 5, 6};
    std::set<int> effects;
    // The range holds 40 numbers and four are left out, which makes 36 effects. The same four are
    // looked up below and must not be found.
    for (int id = 7; id <= 46; ++id)
        if (id != 13 && id != 34 && id != 39 && id != 45) effects.insert(id);
    std::set<std::string> files;
    for (const SoundEntry& s : sounds) {
        SCOPED_TRACE(s.id);
        EXPECT_TRUE(music.count(s.id) || effects.count(s.id)) << "a number nothing plays";
        // insert reports false in second when the name is already in the set, so two numbers
        // sharing one file fail here.
        EXPECT_TRUE(files.insert(s.file).second) << "file used twice: " << s.file;
        // Length in seconds is the sample count over the rate; the cast keeps the division from
        // dropping the fraction.
        const double seconds = double(s.samples.size()) / kSoundRate;
        if (music.count(s.id)) {
            EXPECT_GE(seconds, 2.0);
            EXPECT_LE(seconds, 20.0);
        } else {
            EXPECT_GT(seconds, 0.02);
            EXPECT_LE(seconds, 2.0);
        }
    }

    // The game's sound manager finds every number in the encoded table, and none it never plays.
    const Bytes table = encodeSoundTable(sounds);
    // The encoded table is a 4-byte head and then one entry of fixed size per sound, so its size
    // shows whether an entry was lost or padded.
    ASSERT_EQ(table.size(), 4 + CCSoundManager::kEntrySize * sounds.size());
    CCSoundManager manager;
    manager.LoadTable(table.data(), table.size());
    for (int id : music) EXPECT_GE(manager.GetSoundById(id), 0) << id;
    for (int id : effects) EXPECT_GE(manager.GetSoundById(id), 0) << id;
    // These are the numbers just outside the used range on both sides and the four gaps within it.
    // The manager answers -1 for a number it does not hold.
    for (int id : {-1, 0, 1, 13, 34, 39, 45, 47}) EXPECT_EQ(manager.GetSoundById(id), -1) << id;
    // GetSoundById returns a position in the table, not a sound number. The assertion below must
    // come before the position is used, since -1 cast to size_t would index far outside the table.
    const int click = manager.GetSoundById(SND_CLICK);
    ASSERT_GE(click, 0);
    EXPECT_EQ(manager.table()[size_t(click)].file, "sounds/click.wav");
}

TEST(ContentSounds, RecipesAndWaveFiles) {
    struct Case {
        const char* line;
        // The refused lines each break one rule: a glide without its length, a note H5, a tune
        // without its second voice, an unknown recipe, a path that climbs out with "..", an
        // absolute path, and one number given twice.
        bool ok;
    } cases[] = {
        {"7 sounds/a.wav glide square 400 800 0.2", true},
        {"7 sounds/a.wav notes sine 0.1 C5 - G#4 Bb3", true},
        {"7 sounds/a.wav tune 120 square C5 E5 | triangle C3", true},
        {"7 sounds/a.wav glide square 400 800", false},
        {"7 sounds/a.wav notes sine 0.1 H5", false},
        {"7 sounds/a.wav tune 120 square C5 E5", false},
        {"7 sounds/a.wav hum sine", false},
        {"7 ../a.wav glide sine 400 800 0.2", false},
        {"7 /tmp/a.wav glide sine 400 800 0.2", false},
        {"7 sounds/a.wav glide sine 400 800 0.2\n7 sounds/b.wav glide sine 400 800 0.2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<SoundEntry> sounds;
        std::string error;
        EXPECT_EQ(parseSoundSource(c.line, sounds, error), c.ok) << error;
    }

    const std::vector<int16_t> samples = synthGlide(Wave::Sine, 440, 880, 0.1);
    const Bytes wav = encodeWav(samples);
    // The 44 bytes are 12 for the RIFF head, 24 for the format chunk and 8 for the data chunk's
    // head; each 16-bit sample then takes 2.
    ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
    // Each read moves the reader on, so the checks below must stay in the order of the header
    // fields.
    ByteReader r(wav);
    EXPECT_EQ(r.fixedText(4), "RIFF");
    // The RIFF size does not count the first 8 bytes, which are the tag and the size field itself.
    EXPECT_EQ(r.u32(), wav.size() - 8);
    EXPECT_EQ(r.fixedText(8), "WAVEfmt ");
    EXPECT_EQ(r.u32(), 16u);
    EXPECT_EQ(r.u16(), 1);  // PCM
    EXPECT_EQ(r.u16(), 1);  // mono
    EXPECT_EQ(r.u32(), uint32_t(kSoundRate));
    // Passes over the byte rate (4 bytes), the block alignment (2) and the bits per sample (2),
    // which brings the reader to the data chunk.
    r.skip(8);
    EXPECT_EQ(r.fixedText(4), "data");
    EXPECT_EQ(r.u32(), 2 * samples.size());
}

// The track content as the build encodes it, served to the game's track code.
class ContentTrack : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so the tests can rely on a
    // parsed track.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(parseTrackSource(source("tiles.txt"), source("maps.txt"), track, error)) << error;
        files[4] = encodeTileDefs(track);
        // Records are stored under their own ids. The source parser refuses ids below 100, so no
        // record can replace the tile table at 4.
        for (const PackMapRecord& m : track.maps) files[m.id] = encodeMapRecord(m);
    }
    // The returned function keeps a pointer to the fixture and reads its files on each call, so a
    // MapLibrary that uses it must not outlive the test. For an unknown id it returns false and
    // leaves the output as it was.
    MapLibrary::Loader loader() {
        return [this](long id, std::vector<uint8_t>& out) {
            auto it = files.find(id);
            if (it == files.end()) return false;
            out.assign(it->second.begin(), it->second.end());
            return true;
        };
    }
    TrackContent track;
    std::map<long, Bytes> files;
};

// What generation expects of each record of theme t (B = 100 + 30 t).
struct Role {
    // Added to the theme's B: offset 7 in theme 2 is record 100 + 60 + 7 = 167, which must lead
    // from ground 200 down to 100.
    int offset;
    const char* what;
    int left, right;
    // In tiles, both limits included.
    int minWidth, maxWidth;
};
// Offset 10 is missing here because the platform's width depends on the theme; the test checks it
// separately.
const Role kRoles[] = {
    {0, "low flat", 100, 100, 2, 2},      {1, "high flat", 200, 200, 2, 2},       {4, "ramp up", 100, 200, 2, 4},
    {5, "ramp up", 100, 200, 2, 4},       {6, "ramp up", 100, 200, 2, 4},         {7, "ramp down", 200, 100, 2, 4},
    {8, "ramp down", 200, 100, 2, 4},     {9, "ramp down", 200, 100, 2, 4},       {12, "low pit entry", 100, 100, 2, 2},
    {13, "low pit exit", 100, 100, 2, 2}, {14, "high pit entry", 200, 200, 2, 2}, {15, "high pit exit", 200, 200, 2, 2},
};

// Each theme needs the 12 roles and a platform, 52 records for four themes; with the pit and the
// 14 extra flats the source must hold exactly 67. An unlisted record fails the comparison just as
// an absent one does.
TEST_F(ContentTrack, EveryRecordGenerationNeeds) {
    std::set<long> expected = {121};
    for (int t = 0; t < 4; ++t) {
        const long b = 100 + 30 * t;
        expected.insert(b + 10);
        for (const Role& r : kRoles) expected.insert(b + r.offset);
    }
    for (long id = 251; id <= 264; ++id) expected.insert(id);
    std::set<long> present;
    for (const PackMapRecord& m : track.maps) present.insert(m.id);
    EXPECT_EQ(present, expected);

    MapLibrary maps(loader());
    ASSERT_NE(maps.tileDefs(), nullptr);
    EXPECT_EQ(maps.tileSize(), 50);
    auto check = [&](long id, const char* what, int left, int right, int minW, int maxW) {
        SCOPED_TRACE(std::to_string(id) + " " + what);
        std::shared_ptr<const MapRecord> rec = maps.record(id);
        // Inside the lambda a failed assertion leaves only the lambda, so the remaining records
        // are still checked.
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->head().mapNumber, uint32_t(id - 100));
        EXPECT_EQ(rec->head().leftGround, left);
        EXPECT_EQ(rec->head().rightGround, right);
        EXPECT_GE(rec->head().width, minW);
        EXPECT_LE(rec->head().width, maxW);
    };
    for (int t = 0; t < 4; ++t) {
        const long b = 100 + 30 * t;
        for (const Role& r : kRoles) check(b + r.offset, r.what, r.left, r.right, r.minWidth, r.maxWidth);
        // The 100 extra points are 2 tiles of 50, hence 4 instead of 2. The value is passed as
        // both limits, which makes the width exact.
        const int platform = t == 0 ? 4 : 2;  // theme 0's platform starts 100 points before its segment
        check(b + 10, "overlay platform", 100, 100, platform, platform);
    }
    check(121, "pit", 100, 100, 2, 2);
    for (long id = 251; id <= 264; ++id) check(id, "theme 1 flat", 100, 100, 2, 2);
}

TEST_F(ContentTrack, GroundIsDrawnWhereTheRunnerStands) {
    MapLibrary maps(loader());
    const TileDefs* defs = maps.tileDefs();
    ASSERT_NE(defs, nullptr);
    std::set<uint32_t> pictures;
    for (const GroundPicture& p : track.pictures) pictures.insert(uint32_t(p.id));
    // The surface a record draws at its middle column: the top of its highest tile, in points.
    auto topAt = [&](long id, int col) {
        float top = 0;
        // A sprite's y is the middle of its tile, so half of the 50-point tile is added to reach
        // its top edge. A column without tiles leaves the result at 0, which is what pit 121
        // expects.
        for (const MapTileSprite& s : maps.record(id)->tileSprites(*defs)) {
            EXPECT_TRUE(pictures.count(s.imageId)) << "tile of an unknown picture " << s.imageId;
            if (s.col == col) top = std::max(top, s.y + 25);
        }
        return top;
    };
    struct Case {
        long id;
        int col;
        // The drawn surface lies 25 points above the record's ground height: ground 100 gives 125
        // and ground 200 gives 225.
        float top;
    } cases[] = {
        {100, 1, 125}, {101, 1, 225}, {112, 1, 125}, {115, 1, 225}, {130, 1, 125},
        {251, 1, 125}, {190, 0, 125}, {191, 0, 225}, {121, 0, 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(topAt(c.id, c.col), c.top) << c.id;
}

TEST_F(ContentTrack, GenerationAlwaysFindsARecord) {
    // The distance changes between bands and stays fixed within one, so each band gets 10,000
    // segments under the same conditions.
    const int bandDistances[] = {30, 100, 400, 900, 1200, 1500, 2000, 2550, 3000, 5000};
    for (int theme = 0; theme < 4; ++theme) {
        SCOPED_TRACE(theme);
        std::vector<std::string> log;
        MapLibrary maps(loader(), [&](const std::string& line) { log.push_back(line); });
        // A fixed seed for each theme makes a failure repeat on the next run.
        RandomSource rng(1234 + theme);
        TrackState state;
        state.theme = theme;
        TrackGenerator gen(state, maps, rng, 0);
        ASSERT_TRUE(gen.layBase());
        std::set<long> seen;
        // The slot is not reset between bands, so the first segment of a band follows the last one
        // of the band before, as in one long run.
        int slot = 0;
        for (int band = 0; band < 10; ++band) {
            state.distanceM = bandDistances[band];
            for (int i = 0; i < 10000; ++i) {  // 100,000 segments per theme
                gen.generateNewMap(slot);
                const TrackSegment& s = state.segment(slot);
                // The message names the record in the previous slot, which is the one that had no
                // successor.
                ASSERT_FALSE(s.blank) << "no record after " << state.segment(state.prevSlot(slot)).mapResId;
                ASSERT_TRUE(gen.isTrackRecord(s.mapResId)) << s.mapResId;
                seen.insert(s.mapResId);
                slot = state.nextSlot(slot);
            }
        }
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty log.
        EXPECT_TRUE(log.empty()) << log.front();
        // Theme 1 also has the 14 flats 251 to 264, so its limit is 11 + 14 = 25.
        EXPECT_GE(seen.size(), theme == 1 ? 25u : 11u) << "most records are reached";
    }
}

TEST(ContentTrackSource, Faults) {
    // Used by the cases whose tiles entry is null, so that only their map line can be at fault.
    const std::string tiles = "size 50\npicture 8100 0 ground 100 250 0,155 100,155\n";
    struct Case {
        const char* name;
        const char* tiles;
        const char* maps;
        bool ok;
    } cases[] = {
        {"good", nullptr, "map 100 100 100 8100\nmap 121 100 100 gap 2x5\n", true},
        {"unknown picture", nullptr, "map 100 100 100 8199\n", false},
        {"edge height 150", nullptr, "map 100 150 100 8100\n", false},
        {"record id below 100", nullptr, "map 99 100 100 8100\n", false},
        {"repeated record", nullptr, "map 100 100 100 8100\nmap 100 100 100 8100\n", false},
        {"wider than 34 tiles", nullptr, "map 100 100 100 gap 35x2\n", false},
        {"no cells", nullptr, "map 100 100 100 gap 0x5\n", false},
        {"too many cells", nullptr, "map 100 100 100 gap 30x1200\n", false},
        {"picture not whole tiles", "size 50\npicture 8100 0 ground 120 250 0,155 120,155\n", "", false},
        {"surface short of the edge", "size 50\npicture 8100 0 ground 100 250 0,155 90,155\n", "", false},
        {"plank without thickness", "size 50\npicture 8100 0 plank 100 100 0,25 100,25\n", "", false},
        {"theme 4", "size 50\npicture 8100 4 ground 100 250 0,155 100,155\n", "", false},
    };
    // The limits are tested one at a time. A gap of 30x1200 is within 34 tiles of width, so only
    // its 36,000 cells can refuse it; a picture 120 wide is no multiple of 50, and a surface
    // ending at 90 stops short of the picture's edge at 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackContent out;
        std::string error;
        EXPECT_EQ(parseTrackSource(c.tiles ? c.tiles : tiles, c.maps, out, error), c.ok) << error;
    }
}

TEST(ContentTrackSource, RecordsRoundTripThroughBothReaders) {
    TrackContent track;
    std::string error;
    ASSERT_TRUE(
        parseTrackSource("size 50\npicture 8100 0 ground 100 250 0,155 100,155\n"
                         "picture 8101 0 plank 200 100 0,25 200,25 thick=18\n",
                         "map 110 100 100 8101\nmap 130 100 200 8100\n", track, error))
        << error;
    ASSERT_EQ(track.maps.size(), 2u);
    const PackMapRecord& plank = track.maps[0];
    EXPECT_EQ(plank.mapNumber, 10u);
    // The picture is 200 by 100 points, which at 50 per tile makes 4 columns and 2 rows.
    EXPECT_EQ(plank.width, 4);
    EXPECT_EQ(plank.height, 2);
    // The plank lies in the top row only; the row below is empty.
    EXPECT_EQ(std::count(plank.layers[0].begin(), plank.layers[0].begin() + 4, int16_t(-1)), 0);
    // Cells are stored row by row from the top, with -1 for an empty one, so the second row of
    // this record starts at index 4.
    EXPECT_EQ(std::count(plank.layers[0].begin() + 4, plank.layers[0].end(), int16_t(-1)), 4);

    const Bytes bytes = encodeMapRecord(track.maps[1]);
    // Picture 8100 is 100 by 250 points, 2 columns by 5 rows. The record is a 28-byte head, 2
    // bytes for each of the 10 cells and 4 bytes more, 52 in all.
    EXPECT_EQ(bytes.size(), 28u + 2u * 10u + 4u);
    PackMapRecord mine;
    ASSERT_TRUE(decodeMapRecord(bytes, 130, mine, error)) << error;
    EXPECT_EQ(mine.layers[0], track.maps[1].layers[0]);
    MapRecord game;
    ASSERT_TRUE(game.parse(bytes.data(), bytes.size(), &error)) << error;
    EXPECT_EQ(game.head().mapNumber, 30u);
    EXPECT_EQ(game.head().rightGround, 200);
    // Layer 0, row 4, column 1 is index 4 * 2 + 1 = 9, the last cell. Comparing it shows that both
    // readers use the same row order.
    EXPECT_EQ(game.cell(0, 4, 1), mine.layers[0][9]);

    const Bytes tiles = encodeTileDefs(track);
    TileDefs defs;
    ASSERT_TRUE(defs.parse(tiles.data(), tiles.size(), &error)) << error;
    EXPECT_EQ(defs.tileSize(), 50);
    EXPECT_EQ(defs.staticTileCount(), int(track.tileTable.tiles.size()));
    // A cut record is refused by both readers.
    const Bytes cut(bytes.begin(), bytes.end() - 3);
    // With 3 bytes gone 49 remain, which still covers the head and all cells (48). Only a check
    // that reaches the last 4 bytes can refuse it.
    EXPECT_FALSE(decodeMapRecord(cut, 130, mine, error));
    EXPECT_FALSE(game.parse(cut.data(), cut.size(), &error));
}

}  // namespace
