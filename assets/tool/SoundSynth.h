#pragma once
// Small synthesiser for the game's sounds: glides, note runs and two-voice looping tunes, rendered
// as 16-bit mono PCM and stored as WAV files.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/tool/ByteBuffer.h"

constexpr int kSoundRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Parses a wave name; false when it is not one of sine, square, triangle, saw, noise.
bool parseWave(const std::string& name, Wave& out);
// Frequency of a note name such as "A4", "C#5" or "Bb3"; false when it is not a note.
bool noteFrequency(const std::string& name, double& hz);

// A pitch glide from f0 to f1 Hz over seconds, with a short attack and a decaying tail.
std::vector<int16_t> synthGlide(Wave wave, double f0, double f1, double seconds);
// Notes played one after another, each step seconds long ("-" in the list is a rest).
std::vector<int16_t> synthNotes(Wave wave, double step, const std::vector<double>& notes);
// A loop of two voices over the same steps: each voice's list holds one frequency per eighth
// note at the tempo (0 = rest); the shorter voice repeats to the length of the longer.
std::vector<int16_t> synthTune(int bpm, Wave lead, const std::vector<double>& melody, Wave bassWave,
                               const std::vector<double>& bass);

// A RIFF/WAVE file image: PCM, mono, 16 bits, at kSoundRate.
Bytes encodeWav(const std::vector<int16_t>& samples);
