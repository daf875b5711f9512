#pragma once
// Background music and sound effects by file name (resolved through FileUtils). With no audio
// device every call is silent and succeeds. While a test asks for it, the calls are also recorded
// (the latest kHistoryLimit of them), so it can see what was played; otherwise nothing is kept.
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    static AudioEngine& shared();

    // Plays a track; playing the same file again restarts it from the start.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // Plays an effect once; returns an id (0 when nothing could be played).
    unsigned playEffect(const std::string& file);
    void stopAllEffects();
    // Releases the device and every loaded sound.
    void end();

    // --- the record, for tests
    static constexpr size_t kHistoryLimit = 4096;
    // Starts or stops recording the calls; stopping also forgets what was recorded.
    void setRecording(bool on);
    bool isRecording() const;
    // What happened while recording, in order (the oldest go first past kHistoryLimit): "music
    // <file>", "stop-music", "pause-music", "resume-music", "effect <file>", "stop-effects", "end".
    const std::vector<std::string>& history() const;
    void clearHistory();
    // True when a real device is open.
    bool hasDevice() const;

private:
    AudioEngine();
    ~AudioEngine();
    struct Impl;
    Impl* impl_;
};

}  // namespace eng
