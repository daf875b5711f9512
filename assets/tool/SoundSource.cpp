/*
 * Turns the line-based sound table into rendered samples and encodes the id-to-file table. Each
 * line is stripped of its comment, its id and file name are checked, and the recipe word selects
 * how the remaining words are read and which synthesiser call renders them. The first bad line
 * ends the parse with its number in the message, and entries from earlier lines then remain in the
 * output list.
 */
#include "assets/tool/SoundSource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

#include "assets/tool/SoundSynth.h"
#include "assets/tool/SourceLine.h"

namespace {
// Bytes per name in the encoded table, including a terminating zero, hence at most 199 characters.
constexpr size_t kNameField = 200;

bool parseNumber(const std::string& s, double& v)
{
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    // The whole word must be a number, so "0.5s" fails. Zero, negative values and NaN fail the
    // last test, which matters because synthGlide divides by its start frequency.
    return !s.empty() && end && *end == 0 && v > 0;
}

// Reads notes until the line ends or a "|" is met. At "|" the stream is left just behind it, ready
// for the bass voice; at the end of the line stopWord keeps its former value, so callers can tell
// the two endings apart.
bool parseNotes(std::istringstream& in, std::vector<double>& notes, std::string& stopWord)
{
    std::string w;
    while (in >> w) {
        if (w == "|") {
            stopWord = w;
            return true;
        }
        double hz = 0;
        // A rest is stored as 0 Hz, which the synthesiser skips while still letting its step pass.
        if (w == "-") hz = 0;
        else if (!noteFrequency(w, hz))
            return false;
        notes.push_back(hz);
    }
    return true;
}
}  // namespace

bool isPlainRelativePath(const std::string& path)
{
    // The trailing slash is tested here because getline yields no empty last segment for "a/"; an
    // empty segment in the middle, as in "a//b", is caught in the loop.
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::istringstream in(path);
    std::string seg;
    while (std::getline(in, seg, '/')) {
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

bool parseSoundSource(const std::string& source, std::vector<SoundEntry>& sounds, std::string& error)
{
    std::istringstream lines(source);
    std::string line;
    int lineNo = 0;
    std::set<int32_t> seen;
    // Captures lineNo by reference, so the message carries the line being read when it is called.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream in(stripComment(line));
        std::string first;
        // Blank lines and lines holding just a comment have no first word.
        if (!(in >> first)) continue;
        SoundEntry e;
        char* end = nullptr;
        const long id = std::strtol(first.c_str(), &end, 10);
        // A leftover character means the word was not purely a number, as in "12x".
        if (!end || *end || id < 0 || id > 100000) return fail("expected a sound id");
        e.id = static_cast<int32_t>(id);
        if (!seen.insert(e.id).second) return fail("sound " + first + " given twice");
        std::string recipe, waveName;
        if (!(in >> e.file >> recipe)) return fail("expected a file and a recipe");
        if (!isPlainRelativePath(e.file) || e.file.size() + 1 > kNameField) return fail("bad file name " + e.file);
        Wave wave{};
        if (recipe == "glide") {
            std::string a, b, c;
            double f0, f1, secs;
            if (!(in >> waveName >> a >> b >> c) || !parseWave(waveName, wave) || !parseNumber(a, f0) ||
                !parseNumber(b, f1) || !parseNumber(c, secs) || secs > 10)
                return fail("glide needs WAVE F0 F1 SECONDS");
            e.samples = synthGlide(wave, f0, f1, secs);
        } else if (recipe == "notes") {
            std::string a, stop;
            double step;
            std::vector<double> notes;
            // A non-empty stop means a "|" was found, which belongs to tunes alone.
            if (!(in >> waveName >> a) || !parseWave(waveName, wave) || !parseNumber(a, step) || step > 2 ||
                !parseNotes(in, notes, stop) || !stop.empty() || notes.empty())
                return fail("notes needs WAVE STEP NOTE...");
            e.samples = synthNotes(wave, step, notes);
        } else if (recipe == "tune") {
            std::string a, stop, bassName;
            double bpm;
            Wave bassWave{};
            std::vector<double> melody, bass;
            // The order of these conditions is the reading order of the line, since each one
            // consumes words from the same stream. The melody must end at "|" and hold at least
            // one entry; the bass list may be empty, and that voice is then silent.
            if (!(in >> a >> waveName) || !parseNumber(a, bpm) || bpm < 30 || bpm > 300 || !parseWave(waveName, wave) ||
                !parseNotes(in, melody, stop) || stop != "|" || !(in >> bassName) || !parseWave(bassName, bassWave) ||
                !parseNotes(in, bass, stop) || melody.empty())
                return fail("tune needs BPM WAVE NOTE... | WAVE NOTE...");
            // The tempo is cut to a whole number, so 120.9 plays as 120.
            e.samples = synthTune(static_cast<int>(bpm), wave, melody, bassWave, bass);
        } else {
            return fail("unknown recipe " + recipe);
        }
        sounds.push_back(std::move(e));
    }
    return true;
}

// Takes the list by value, so sorting leaves the caller's order alone.
Bytes encodeSoundTable(std::vector<SoundEntry> sounds)
{
    std::sort(sounds.begin(), sounds.end(), [](const SoundEntry& a, const SoundEntry& b) { return a.id < b.id; });
    Bytes b;
    putU32(b, static_cast<uint32_t>(sounds.size()));
    for (const SoundEntry& s : sounds) {
        putI32(b, s.id);
        if (!putFixedText(b, s.file, kNameField)) b.insert(b.end(), kNameField, 0);
    }
    return b;
}
