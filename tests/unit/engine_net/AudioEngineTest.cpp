/*
 * Runs the shared audio engine once with a driver name that cannot open and once with SDL's dummy
 * driver, so no sound hardware is needed. A test picks its driver before its first audio call,
 * since that call opens the device. It then checks the playing state, the effect numbers and the
 * recorded history of calls. The engine, its recording switch and the environment variable outlive
 * a test, so the teardown puts them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "tests/fixtures/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using History = std::vector<std::string>;

// A short mono 16-bit silent WAV file.
void writeWav(const fs::path& path) {
    // 800 samples at 8000 per second last a tenth of a second and take 1600 bytes.
    const uint32_t rate = 8000, samples = 800;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) {
        // WAV numbers are little-endian; shifting the bytes out one by one gives that order on any
        // host.
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&out](uint16_t v) {
        out.put(static_cast<char>(v));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's head make 36, so with 1600 data bytes it is 1636.
    u32(36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    // A 16-byte format chunk follows: PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

class AudioEngineTest : public ::testing::Test {
protected:
    // Closes whatever an earlier test opened, so the next call opens the device with this driver.
    void useDriver(const char* driver) {
        // The device is closed before the variable changes, because the driver is chosen when the
        // device is opened. The history is cleared last, so a test starts from an empty record.
        audio().end();
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio().setRecording(true);
        audio().clearHistory();
    }
    void TearDown() override {
        audio().end();
        audio().setRecording(false);
        // Keeps the unusable driver name from reaching tests that run later in the same process.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static eng::AudioEngine& audio() { return eng::AudioEngine::shared(); }
};

TEST_F(AudioEngineTest, WithoutADeviceEveryCallIsSilentAndRecorded) {
    useDriver("no-such-driver");
    auto& a = audio();
    struct Step {
        std::function<void()> call;
        bool playingAfter;
    };
    // The playing state follows the calls even though nothing can sound. An effect gets number 0,
    // which means it did not start, and leaves the music's state alone.
    const Step steps[] = {
        {[&] { a.playBackgroundMusic("music/menu.ogg"); }, true},
        {[&] { a.playBackgroundMusic("music/menu.ogg"); }, true},  // again: restarts
        {[&] { a.pauseBackgroundMusic(); }, false},
        {[&] { a.resumeBackgroundMusic(); }, true},
        {[&] { EXPECT_EQ(a.playEffect("sfx/click.wav"), 0u); }, true},
        {[&] { a.stopAllEffects(); }, true},
        {[&] { a.stopBackgroundMusic(); }, false},
        {[&] { a.resumeBackgroundMusic(); }, false},  // nothing to resume
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        steps[i].call();
        EXPECT_EQ(a.isBackgroundMusicPlaying(), steps[i].playingAfter) << "after step " << i;
    }
    EXPECT_FALSE(a.hasDevice());
    a.end();
    // Eight steps and the closing call give nine entries. The last resume is listed although it
    // had nothing to resume, while questions such as hasDevice leave no entry.
    EXPECT_EQ(a.history(), (History{"music music/menu.ogg", "music music/menu.ogg", "pause-music", "resume-music",
                                    "effect sfx/click.wav", "stop-effects", "stop-music", "resume-music", "end"}));
}

TEST_F(AudioEngineTest, WithADeviceFilesPlayAndMissingOnesStaySilent) {
    useDriver("dummy");
    fixtures::ScratchDir scratch("kwed-audio");
    ASSERT_TRUE(scratch.ok());
    const fs::path dir = scratch.path();
    const std::string wav = (dir / "tone.wav").string();
    writeWav(wav);

    auto& a = audio();
    EXPECT_NE(a.playEffect(wav), 0u);
    // Asked only after an effect was played, since the device opens with the first call that needs
    // it.
    ASSERT_TRUE(a.hasDevice());
    EXPECT_EQ(a.playEffect((dir / "missing.wav").string()), 0u);
    a.playBackgroundMusic(wav);
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.playBackgroundMusic(wav);  // playing again starts it afresh, unpaused
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.playBackgroundMusic((dir / "missing.ogg").string());  // logged, not fatal
    a.end();
    EXPECT_FALSE(a.hasDevice());
    // Two effects, three music starts, a pause, a stop and the end: calls for missing files are
    // recorded like the others.
    EXPECT_EQ(a.history().size(), 8u);
}

// The record is kept only while asked for, and then only its latest calls: a long session's calls
// leave it no larger than its limit, and without recording nothing is kept at all.
TEST_F(AudioEngineTest, TheRecordIsKeptOnlyWhileAskedForAndStaysWithinItsLimit) {
    useDriver("no-such-driver");
    auto& a = audio();
    const size_t limit = eng::AudioEngine::kHistoryLimit;
    // The calls are numbered 0 to limit + 9, so the ten oldest, 0 to 9, must have been pushed out
    // and number 10 is at the front.
    for (size_t i = 0; i < limit + 10; ++i) a.playEffect("sfx/" + std::to_string(i) + ".wav");
    ASSERT_EQ(a.history().size(), limit);
    EXPECT_EQ(a.history().front(), "effect sfx/10.wav");
    EXPECT_EQ(a.history().back(), "effect sfx/" + std::to_string(limit + 9) + ".wav");

    // Switching recording off also empties what was recorded so far.
    a.setRecording(false);
    EXPECT_FALSE(a.isRecording());
    EXPECT_TRUE(a.history().empty());
    for (int i = 0; i < 100; ++i) {
        a.playBackgroundMusic("music/menu.ogg");
        a.playEffect("sfx/click.wav");
    }
    EXPECT_TRUE(a.history().empty());
    EXPECT_TRUE(a.isBackgroundMusicPlaying());  // the calls themselves still do their work

    a.setRecording(true);
    a.stopBackgroundMusic();
    // None of the 200 calls made while recording was off may turn up afterwards.
    EXPECT_EQ(a.history(), (History{"stop-music"}));
}

}  // namespace
