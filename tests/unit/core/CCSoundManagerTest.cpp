// Music and effects by number: played only while their switch is on; a changed switch is saved.
#include "CoreTestDir.h"
#include "TestPackWriter.h"
#include "engine/AudioEngine.h"

namespace {

using testpack::Bytes;
using History = std::vector<std::string>;

// Each entry takes 204 bytes: a 4-byte little-endian id and a name field of 200 bytes padded with
// zeros. The count is written as given, not taken from the entries, and cut drops bytes from the
// end, so broken tables can be built: two entries make 4 + 2 * 204 = 412 bytes, and a cut of 1
// leaves 411.
Bytes soundTable(const std::vector<std::pair<int32_t, std::string>>& entries, uint32_t count, size_t cut = 0) {
    Bytes b;
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(count >> (8 * i)));
    for (const auto& e : entries) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(e.first) >> (8 * i)));
        Bytes name(200, 0);
        std::copy(e.second.begin(), e.second.begin() + long(std::min<size_t>(200, e.second.size())), name.begin());
        b.insert(b.end(), name.begin(), name.end());
    }
    b.resize(b.size() - cut);
    return b;
}

class SoundManager : public CoreDirTest {
protected:
    // The base call comes first because it sets the directories that the pack is written into. The
    // pack must be there before CCResManager loads it, and the sound manager is fetched after both
    // reloads. Clearing the history last keeps anything played while loading out of the tests.
    void SetUp() override {
        CoreDirTest::SetUp();
        testpack::Pack p;
        p.files = {
            {1,
             soundTable({{2, "menu.ogg"}, {3, "stage0.ogg"}, {4, "stage1.ogg"}, {9, "confirm.wav"}, {11, "click.wav"}},
                        5)}};
        writeAll(package + "res.z", testpack::build(p).bytes);
        total = CCTotalManager::shared();
        ASSERT_TRUE(CCResManager::Reload());
        ASSERT_TRUE(CCDefManager::Reload());
        sound = CCSoundManager::shared();
        eng::AudioEngine::shared().setRecording(true);
        eng::AudioEngine::shared().clearHistory();
    }
    void TearDown() override {
        eng::AudioEngine::shared().setRecording(false);
        CoreDirTest::TearDown();
    }
    static const History& history() { return eng::AudioEngine::shared().history(); }
    Bytes settingsFile() const { return readAll(data + "app_set.dat"); }

    CCTotalManager* total = nullptr;
    CCSoundManager* sound = nullptr;
};

TEST_F(SoundManager, LooksSoundsUpById) {
    ASSERT_EQ(sound->soundCount(), 5u);
    // The index is the position in the table, not the id: id 4 is the third entry and gives 2. Ids
    // in a gap such as 5, or beyond either end, give -1.
    const struct {
        int id;
        int index;
    } cases[] = {{2, 0}, {4, 2}, {11, 4}, {-1, -1}, {0, -1}, {5, -1}, {12, -1}};
    for (const auto& c : cases) EXPECT_EQ(sound->GetSoundById(c.id), c.index) << c.id;
    EXPECT_EQ(sound->selectedTrack(), -1);
}

TEST_F(SoundManager, SameTrackTwiceIsPlayedOnce) {
    sound->setBackSound(true, BGM_MENU);
    sound->setBackSound(true, BGM_MENU);
    EXPECT_EQ(history(), (History{"music menu.ogg"}));
}

// Keep means the track selected before. Right after loading there is none, so nothing plays; once
// stage 0 was chosen the same track is started a second time, unlike a repeated call with its own
// id.
TEST_F(SoundManager, KeepRestartsTheSelectedTrackButNothingRightAfterLoading) {
    sound->setBackSound(true, BGM_KEEP);
    EXPECT_TRUE(history().empty());
    sound->setBackSound(true, BGM_STAGE0);
    sound->setBackSound(true, BGM_KEEP);
    EXPECT_EQ(history(), (History{"music stage0.ogg", "music stage0.ogg"}));
}

TEST_F(SoundManager, MusicOffSelectsStopsAndSaves) {
    // The track is selected even though the switch goes off, which is why the later call with
    // BGM_KEEP starts stage1.ogg.
    sound->setBackSound(false, BGM_STAGE1);
    EXPECT_EQ(history(), (History{"stop-music"}));
    EXPECT_EQ(total->appSet.musicOn, 0);
    EXPECT_EQ(settingsFile()[0], 0);
    sound->setBackSound(true, BGM_KEEP);
    EXPECT_EQ(history(), (History{"stop-music", "music stage1.ogg"}));
    EXPECT_EQ(settingsFile()[0], 1);
    EXPECT_TRUE(CCSoundManager::IsBackSound());
}

TEST_F(SoundManager, EffectsPlayOnlyWhileTheirSwitchIsOn) {
    // The rows run in order and each starts from the switch the row before left. The third row
    // finds the effects already off and still records a stop.
    const struct {
        bool on;
        int id;
        History played;
        uint8_t saved;
    } steps[] = {
        {true, SND_CLICK, {"effect click.wav"}, 1},
        {false, SND_CLICK, {"stop-effects"}, 0},  // switched off: stops, saves, plays nothing
        {false, SND_CONFIRM, {"stop-effects"}, 0},
        {true, SND_KEEP, {}, 1},   // switched on: saves, plays nothing
        {true, SND_DEATH, {}, 1},  // not in the table
        {true, SND_CONFIRM, {"effect confirm.wav"}, 1},
    };
    for (const auto& s : steps) {
        eng::AudioEngine::shared().clearHistory();
        sound->setEffect(s.on, s.id);
        EXPECT_EQ(history(), s.played) << s.id;
        EXPECT_EQ(settingsFile()[1], s.saved) << s.id;
        EXPECT_EQ(CCSoundManager::IsEffect(), s.on) << s.id;
    }
}

TEST_F(SoundManager, UnknownTrackChangesOnlyTheSwitch) {
    sound->setBackSound(true, BGM_STAGE3);
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(sound->selectedTrack(), BGM_STAGE3);
    sound->setBackSound(false, BGM_KEEP);
    EXPECT_EQ(settingsFile()[0], 0);
}

TEST_F(SoundManager, TableKeepsOnlyWholeEntries) {
    // In the row that is cut short the second entry has 203 of its 204 bytes and is dropped whole.
    const struct {
        const char* what;
        Bytes file;
        size_t count;
    } cases[] = {
        {"count larger than the entries", soundTable({{1, "a"}, {2, "b"}}, 9), 2},
        {"last entry cut short", soundTable({{1, "a"}, {2, "b"}}, 2, 1), 1},
        {"count smaller than the entries", soundTable({{1, "a"}, {2, "b"}}, 1), 1},
        {"no count", Bytes{1, 0}, 0},
        {"empty", Bytes{}, 0},
    };
    for (const auto& c : cases) {
        sound->LoadTable(c.file.data(), c.file.size());
        EXPECT_EQ(sound->soundCount(), c.count) << c.what;
    }
    // A name that fills its field has no zero byte and is read to the field's end.
    Bytes full = soundTable({{5, std::string(200, 'x')}}, 1);
    sound->LoadTable(full.data(), full.size());
    ASSERT_EQ(sound->soundCount(), 1u);
    EXPECT_EQ(sound->table()[0].file, std::string(200, 'x'));
}

TEST_F(SoundManager, MissingTableLeavesTheSwitchesWorking) {
    dropManagers();
    std::remove((data + "res.z").c_str());
    std::remove((package + "res.z").c_str());
    CCResManager::Reload();
    EXPECT_TRUE(CCDefManager::Reload());
    // The pointers from SetUp are not used past dropManagers(); the manager is fetched again. With
    // no table the click has no file to play, while switching music off still stops it and is
    // saved.
    CCSoundManager* empty = CCSoundManager::shared();
    EXPECT_FALSE(empty->Reload());
    eng::AudioEngine::shared().clearHistory();
    empty->setEffect(true, SND_CLICK);
    empty->setBackSound(false, BGM_MENU);
    EXPECT_EQ(history(), (History{"stop-music"}));
    EXPECT_EQ(settingsFile()[0], 0);
}

}  // namespace
