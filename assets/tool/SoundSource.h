#pragma once
// The sound table source: one sound a line, "<id> <file> <recipe>", "#" comments allowed.
// Recipes:
//   glide WAVE F0 F1 SECONDS          a pitch glide (Hz), e.g. a jump or a hit
//   notes WAVE STEP NOTE...           a run of notes, STEP seconds each, "-" a rest
//   tune BPM WAVE NOTE... | WAVE NOTE...   a loop of a lead and a bass voice in eighth notes
// The file is the sound's name in the assets (e.g. "sounds/coin.wav").
#include <cstdint>
#include <string>
#include <vector>

#include "assets/tool/ByteBuffer.h"

struct SoundEntry {
    int32_t id = 0;
    std::string file;
    std::vector<int16_t> samples;  // mono, kSoundRate
};

// Parses and renders every sound; false with a "line N: ..." message on a fault (bad recipe,
// repeated id, a file name that is not a plain relative path of at most 199 bytes).
[[nodiscard]] bool parseSoundSource(const std::string& source, std::vector<SoundEntry>& sounds, std::string& error);

// Data file 1: u32 count, then per sound (sorted by id) i32 id and the file name in 200 bytes.
Bytes encodeSoundTable(std::vector<SoundEntry> sounds);

// A relative path of letters, digits, "_", "-", "." and "/" segments, none of them "." or "..".
bool isPlainRelativePath(const std::string& path);
