/*
 * Renders sounds as doubles in a mix buffer and converts them to 16-bit samples at the end. Glides
 * run their own loop because the pitch changes at each sample; note runs and tunes place notes at
 * step offsets through a shared routine that adds to the buffer, so overlapping voices sum. Noise
 * generators start from fixed or position-based seeds, so the same input gives the same samples.
 * The WAV encoder wraps finished samples in a header.
 */
#include "assets/tool/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kAttack = 0.005;     // seconds
constexpr double kPeak = 0.55;        // of full scale, leaving room when voices mix
constexpr double kNoteRelease = 0.3;  // share of a note spent fading out

// One sample of a wave at phase p (in cycles); noise keeps its own state.
double waveAt(Wave w, double p, uint32_t& noise)
{
    // Only the fraction of the cycle counts, so callers may let the phase grow without wrapping
    // it.
    const double f = p - std::floor(p);
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * f);
        case Wave::Square: return f < 0.5 ? 0.6 : -0.6;
        // Rises from -1 at f = 0 to 1 at 0.5, then falls back to -1.
        case Wave::Triangle: return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
        case Wave::Saw: return (2 * f - 1) * 0.7;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            // Drops the low 8 bits and maps the remaining 24-bit value to the range from -1 up to
            // just below 1.
            return (static_cast<double>(noise >> 8) / double(1u << 24)) * 2 - 1;
    }
    return 0;
}

int16_t toSample(double v)
{
    // Voices that add up beyond full scale are cut here; without it the conversion to 16 bits
    // could overflow.
    v = std::clamp(v, -1.0, 1.0);
    return static_cast<int16_t>(std::lround(v * 32767));
}

// Renders one note of length n samples into out at start, mixed in with the given level.
void addNote(std::vector<double>& out, size_t start, size_t n, Wave w, double hz, double level)
{
    // Seeding from the start position gives noise notes at different steps different sequences.
    uint32_t noise = 12345u + static_cast<uint32_t>(start);
    double phase = 0, smooth = 0;
    const size_t release = static_cast<size_t>(n * kNoteRelease);
    // The second condition cuts a note off at the end of the buffer.
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        // Fades in over 0.005 * 22050, about 110 samples, to avoid a click at the start.
        double env = std::min(1.0, i / (kAttack * kSoundRate));
        // Fades the last 30 percent. For n = 1000 the release is 300: the factor is 299/301 at i =
        // 701 and 1/301 at i = 999, so it never reaches zero or goes negative inside the note.
        if (i + release > n) env *= double(n - i) / double(release + 1);
        double v = waveAt(w, phase, noise);
        if (w == Wave::Noise) {  // noise pitch shapes a one-pole low-pass
            // A higher hz lets more of the noise through: 440 Hz gives about 0.125, and from
            // roughly 3510 Hz the cap of 1 leaves the noise unfiltered.
            const double a = std::min(1.0, hz / kSoundRate * 2 * kPi);
            smooth += a * (v - smooth);
            v = smooth * 1.5;
        }
        out[start + i] += v * env * level;
        phase += hz / kSoundRate;
    }
}

std::vector<int16_t> toPcm(const std::vector<double>& mix)
{
    std::vector<int16_t> pcm(mix.size());
    std::transform(mix.begin(), mix.end(), pcm.begin(), toSample);
    return pcm;
}
}  // namespace

bool parseWave(const std::string& name, Wave& out)
{
    static const struct {
        const char* name;
        Wave wave;
    } kWaves[] = {{"sine", Wave::Sine},
                  {"square", Wave::Square},
                  {"triangle", Wave::Triangle},
                  {"saw", Wave::Saw},
                  {"noise", Wave::Noise}};
    for (const auto& w : kWaves)
        if (name == w.name) {
            out = w.wave;
            return true;
        }
    return false;
}

bool noteFrequency(const std::string& name, double& hz)
{
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // Guarantees that name[1] exists before it is read below.
    if (name.size() < 2 || name.size() > 3) return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return false;
    // Semitones are counted from C because the octave number changes at C. An accidental may step
    // outside 0 to 11 without wrapping, so "Cb4" comes out as B3.
    int semis = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semis;
        ++i;
    } else if (name[i] == 'b') {
        --semis;
        ++i;
    }
    // Exactly one digit must remain; the length test comes first, so "C#" fails before a missing
    // digit is read.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    const int octave = name[i] - '0';
    // Distance from A4, which is 9 semitones above C4. "C#5" gives 12 + 1 - 9 = 4, about 554.4 Hz;
    // "Bb3" gives -12 + 10 - 9 = -11, about 233.1 Hz.
    const int fromA4 = (octave - 4) * 12 + semis - 9;
    hz = 440.0 * std::pow(2.0, fromA4 / 12.0);
    return true;
}

std::vector<int16_t> synthGlide(Wave wave, double f0, double f1, double seconds)
{
    // The floor of 0.01 seconds keeps at least 220 samples, so the division by n below is sound.
    const size_t n = static_cast<size_t>(std::max(0.01, seconds) * kSoundRate);
    std::vector<double> mix(n, 0.0);
    uint32_t noise = 777u;
    double phase = 0, smooth = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / double(n);
        // Moves by equal ratios, so the pitch changes evenly to the ear: from 200 to 800 Hz the
        // halfway point is 400, not 500. Both frequencies must be above zero.
        const double hz = f0 * std::pow(f1 / f0, t);
        double env = std::min(1.0, i / (kAttack * kSoundRate)) * std::pow(1.0 - t, 1.5);
        double v = waveAt(wave, phase, noise);
        if (wave == Wave::Noise) {
            const double a = std::min(1.0, hz / kSoundRate * 2 * kPi);
            smooth += a * (v - smooth);
            v = smooth * 1.5;
        }
        mix[i] = v * env * kPeak * 1.4;
        // Adding up the phase keeps the wave continuous while hz changes; computing it from hz *
        // time would bend the pitch.
        phase += hz / kSoundRate;
    }
    return toPcm(mix);
}

std::vector<int16_t> synthNotes(Wave wave, double step, const std::vector<double>& notes)
{
    const size_t stepN = static_cast<size_t>(std::max(0.01, step) * kSoundRate);
    // Each note lasts one and a half steps and rings into the next, so the buffer has an extra
    // half step for the last one. At 0.5 seconds a step is 11025 samples, and two notes need 22050
    // + 5512.
    std::vector<double> mix(stepN * notes.size() + stepN / 2, 0.0);
    for (size_t k = 0; k < notes.size(); ++k)
        if (notes[k] > 0) addNote(mix, k * stepN, stepN + stepN / 2, wave, notes[k], kPeak * 1.4);
    return toPcm(mix);
}

std::vector<int16_t> synthTune(int bpm, Wave lead, const std::vector<double>& melody, Wave bassWave,
                               const std::vector<double>& bass)
{
    const size_t steps = std::max(melody.size(), bass.size());
    // At 120 bpm this is 22050 * 30 / 120 = 5512 samples after truncation.
    const size_t stepN = static_cast<size_t>(kSoundRate * 30.0 / std::max(30, bpm));  // an eighth note
    // No tail is added, so the buffer ends exactly on a step and can loop in time.
    std::vector<double> mix(steps * stepN, 0.0);
    for (size_t k = 0; k < steps; ++k) {
        // The shorter list wraps round. With 8 lead and 4 bass entries the bass plays twice; with
        // 6 and 4 its second pass is cut after 2. The emptiness test also guards the modulo
        // against zero.
        if (!melody.empty() && melody[k % melody.size()] > 0)
            addNote(mix, k * stepN, stepN, lead, melody[k % melody.size()], kPeak * 0.8);
        if (!bass.empty() && bass[k % bass.size()] > 0)
            addNote(mix, k * stepN, stepN, bassWave, bass[k % bass.size()], kPeak * 0.7);
    }
    return toPcm(mix);
}

Bytes encodeWav(const std::vector<int16_t>& samples)
{
    Bytes b;
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk and 8 for the data
    // chunk's header, plus the samples.
    putU32(b, 36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putU32(b, 16);
    putU16(b, 1);  // PCM
    putU16(b, 1);  // mono
    putU32(b, kSoundRate);
    putU32(b, kSoundRate * 2);
    putU16(b, 2);
    putU16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    putU32(b, dataSize);
    for (int16_t s : samples) putI16(b, s);
    return b;
}
