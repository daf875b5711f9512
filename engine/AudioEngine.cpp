/*
 * Plays music and effects through SDL_mixer, opening the device at the first request to play
 * something. The public methods record the call, update the wanted state, and touch the mixer only
 * when a device is open. Without one, the musicRequested and musicPaused flags stand in for the
 * mixer's state. Closing resets everything but the recording, so a later play call can open the
 * device again.
 */
#include "engine/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 16;

std::string resolvePath(const std::string& file) { return FileUtils::shared().fullPathForFilename(file); }

}  // namespace

// music is non-null only while deviceOpen is true, and a null entry in chunks marks a file that
// failed to load.
struct AudioEngine::Impl {
    std::vector<std::string> history;
    bool recording = false;
    bool triedOpen = false;
    bool deviceOpen = false;
    bool ownsAudioSubsystem = false;
    Mix_Music* music = nullptr;
    bool musicRequested = false;  // a track was asked for and not stopped since
    bool musicPaused = false;
    std::map<std::string, Mix_Chunk*> chunks;  // by resolved path

    void record(std::string call) {
        if (!recording) return;
        // Drops the oldest entry first, so the history never grows past kHistoryLimit.
        if (history.size() >= kHistoryLimit) history.erase(history.begin());
        history.push_back(std::move(call));
    }

    // Opens the device on first use; a failure leaves the engine silent and is logged once.
    bool ensureDevice() {
        // One failed attempt is remembered, so later calls stay silent without retrying until
        // close() clears triedOpen.
        if (triedOpen) return deviceOpen;
        triedOpen = true;
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                eng::log("audio: no audio subsystem (%s); running silent", SDL_GetError());
                return false;
            }
            // Set only when the subsystem was started here; audio already running belongs to
            // someone else and releaseSubsystem leaves it alone.
            ownsAudioSubsystem = true;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
            eng::log("audio: no audio device (%s); running silent", Mix_GetError());
            Mix_Quit();
            releaseSubsystem();
            return false;
        }
        Mix_AllocateChannels(kMixChannels);
        deviceOpen = true;
        return true;
    }

    void releaseSubsystem() {
        if (ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem = false;
    }

    void freeMusic() {
        if (!music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }

    Mix_Chunk* chunkFor(const std::string& path) {
        auto it = chunks.find(path);
        // A hit may be null from an earlier failure, so callers must check the result.
        if (it != chunks.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) eng::log("audio: cannot load effect %s (%s)", path.c_str(), Mix_GetError());
        // A failed load is remembered too, so a missing file is not retried every time.
        chunks[path] = chunk;
        return chunk;
    }

    void close() {
        if (deviceOpen) {
            freeMusic();
            // Stops every channel before the chunks they may be playing are freed, and all of this
            // happens while the mixer is still open.
            Mix_HaltChannel(-1);
            for (auto& entry : chunks)
                if (entry.second) Mix_FreeChunk(entry.second);
            Mix_CloseAudio();
            Mix_Quit();
        }
        chunks.clear();
        deviceOpen = false;
        triedOpen = false;
        musicRequested = false;
        musicPaused = false;
        releaseSubsystem();
    }
};

AudioEngine& AudioEngine::shared() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : impl_(new Impl) {}

AudioEngine::~AudioEngine() {
    // At program exit SDL may already have been shut down; then the mixer must not be touched and
    // the memory goes with the process.
    if (impl_->deviceOpen && SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    impl_->close();
    delete impl_;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    impl_->record("music " + file);
    // Set before the device is tried, because isBackgroundMusicPlaying answers from these flags
    // when there is no device.
    impl_->musicRequested = true;
    impl_->musicPaused = false;
    if (!impl_->ensureDevice()) return;
    // The old track goes before the new one is loaded, so a failed load leaves silence and a null
    // music pointer, not the previous track.
    impl_->freeMusic();
    const std::string path = resolvePath(file);
    impl_->music = Mix_LoadMUS(path.c_str());
    if (!impl_->music) {
        eng::log("audio: cannot load music %s (%s)", path.c_str(), Mix_GetError());
        return;
    }
    // For Mix_PlayMusic, -1 repeats without end and 1 plays the track once.
    if (Mix_PlayMusic(impl_->music, loop ? -1 : 1) != 0)
        eng::log("audio: cannot play music %s (%s)", path.c_str(), Mix_GetError());
}

void AudioEngine::stopBackgroundMusic() {
    impl_->record("stop-music");
    impl_->musicRequested = false;
    impl_->musicPaused = false;
    if (impl_->deviceOpen) impl_->freeMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    impl_->record("pause-music");
    // Pausing with no track requested must not set the flag; resume clears it either way.
    if (impl_->musicRequested) impl_->musicPaused = true;
    if (impl_->deviceOpen && impl_->music) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    impl_->record("resume-music");
    impl_->musicPaused = false;
    if (impl_->deviceOpen && impl_->music) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // SDL_mixer still reports paused music as playing, so both queries are needed.
    if (impl_->deviceOpen && impl_->music) return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    // Silent: the track counts as playing while it is wanted, so game logic behaves the same.
    return impl_->musicRequested && !impl_->musicPaused;
}

unsigned AudioEngine::playEffect(const std::string& file) {
    impl_->record("effect " + file);
    if (!impl_->ensureDevice()) return 0;
    Mix_Chunk* chunk = impl_->chunkFor(resolvePath(file));
    if (!chunk) return 0;
    // The first -1 picks any free channel and the 0 means no repeats.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return 0;  // every channel busy: the effect is dropped
    // Shifted by one so that channel 0 gives id 1 and 0 stays reserved for failure.
    return static_cast<unsigned>(channel) + 1;
}

void AudioEngine::stopAllEffects() {
    impl_->record("stop-effects");
    if (impl_->deviceOpen) Mix_HaltChannel(-1);
}

void AudioEngine::end() {
    // Recorded before closing; close() leaves the history alone, so "end" can still be read
    // afterwards.
    impl_->record("end");
    impl_->close();
}

const std::vector<std::string>& AudioEngine::history() const { return impl_->history; }

void AudioEngine::clearHistory() { impl_->history.clear(); }

void AudioEngine::setRecording(bool on) {
    impl_->recording = on;
    // Assigning a fresh vector also gives back the storage, which clear() would keep.
    if (!on) impl_->history = std::vector<std::string>();
}

bool AudioEngine::isRecording() const { return impl_->recording; }

bool AudioEngine::hasDevice() const { return impl_->deviceOpen; }

}  // namespace eng
