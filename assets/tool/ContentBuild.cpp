/*
 * Turns the text sources into the game's content directory. buildContent runs one step per kind of
 * content; each reads and parses its source, hands the encoded result to the shared PackWriter
 * and, for sounds and art, is also given the output directory for loose files. A step that fails
 * prints to stderr or returns false, and the first failure stops the build. The pack is written
 * last, when every step has added its part.
 */
#include "assets/tool/ContentBuild.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/tool/PackWriter.h"
#include "assets/tool/SoundSource.h"
#include "assets/tool/SoundSynth.h"
#include "assets/tool/TextSource.h"
#include "assets/tool/TrackSource.h"
#include "assets/tool/art/ArtBuilder.h"

namespace fs = std::filesystem;

namespace {
// The numbers under which the tables go into the pack; the maps are added beside them under their
// own ids.
constexpr uint32_t kSoundTableFile = 1;
constexpr uint32_t kImageTableFile = 2;
constexpr uint32_t kSkeletonFile = 3;
constexpr uint32_t kTileDefsFile = 4;
constexpr uint32_t kTileExtraFile = 5;

// Free fonts from the Debian font packages; the first one present becomes the edit boxes' font.
const char* const kFontCandidates[] = {
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
const char* const kFontAsset = "fonts/Paint Boy.ttf";

// Binary mode keeps the bytes as they are. An empty file succeeds with an empty text; it is left
// to the parser to judge.
bool readSource(const fs::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "content: cannot read %s\n", path.c_str());
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// A directory that already exists is no error, so repeated builds into the same place work.
bool makeDirs(const fs::path& dir)
{
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) std::fprintf(stderr, "content: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
    return !ec;
}

bool addTexts(const fs::path& src, PackWriter& pack)
{
    std::string text, error;
    std::map<uint32_t, std::string> texts;
    if (!readSource(src / "strings.txt", text)) return false;
    if (!parseTextSource(text, texts, error)) {
        std::fprintf(stderr, "content: strings.txt %s\n", error.c_str());
        return false;
    }
    // The map is ordered, so texts enter the pack by rising id, whatever their order in the
    // source.
    for (const auto& [id, t] : texts)
        if (!pack.addText(id, t)) return false;
    return true;
}

bool addSounds(const fs::path& src, const fs::path& out, PackWriter& pack)
{
    std::string text, error;
    std::vector<SoundEntry> sounds;
    if (!readSource(src / "sounds.txt", text)) return false;
    if (!parseSoundSource(text, sounds, error)) {
        std::fprintf(stderr, "content: sounds.txt %s\n", error.c_str());
        return false;
    }
    for (const SoundEntry& s : sounds) {
        const fs::path file = out / s.file;
        // An entry's file name may contain a subdirectory, so its parent is made first.
        if (!makeDirs(file.parent_path()) || !writeFileAtomically(file.string(), encodeWav(s.samples))) return false;
    }
    // The table is added after the loop, so it goes into the pack only when every sound file was
    // written.
    return pack.addFile(kSoundTableFile, encodeSoundTable(sounds));
}

bool addArt(const fs::path& src, const fs::path& out, PackWriter& pack)
{
    Bytes images, skeletons;
    if (!buildArt(src.string(), out.string(), images, skeletons)) {
        std::fprintf(stderr, "content: the art could not be made\n");
        return false;
    }
    return pack.addFile(kImageTableFile, images) && pack.addFile(kSkeletonFile, skeletons);
}

bool addTrack(const fs::path& src, PackWriter& pack)
{
    std::string tiles, maps, error;
    if (!readSource(src / "tiles.txt", tiles) || !readSource(src / "maps.txt", maps)) return false;
    TrackContent track;
    if (!parseTrackSource(tiles, maps, track, error)) {
        std::fprintf(stderr, "content: track %s\n", error.c_str());
        return false;
    }
    if (!pack.addFile(kTileDefsFile, encodeTileDefs(track)) || !pack.addFile(kTileExtraFile, encodeTileExtra()))
        return false;
    // Map ids share one number space with the tables, where 1 to 5 are taken.
    for (const PackMapRecord& m : track.maps)
        if (!pack.addFile(m.id, encodeMapRecord(m))) return false;
    return true;
}

bool copyFont(const fs::path& out)
{
    for (const char* candidate : kFontCandidates) {
        // The first font that exists decides the result: if copying it fails, the later ones are
        // not tried.
        if (!fs::exists(candidate)) continue;
        // The target name is fixed, so the game finds the font under one name whichever candidate
        // was copied.
        const fs::path target = out / kFontAsset;
        std::error_code ec;
        if (!makeDirs(target.parent_path())) return false;
        fs::copy_file(candidate, target, fs::copy_options::overwrite_existing, ec);
        if (ec) std::fprintf(stderr, "content: cannot copy %s: %s\n", candidate, ec.message().c_str());
        return !ec;
    }
    std::fprintf(stderr, "content: no free font found (install fonts-freefont-ttf)\n");
    return false;
}
}  // namespace

bool buildContent(const std::string& sourceDir, const std::string& outDir)
{
    const fs::path src(sourceDir), out(outDir);
    PackWriter pack;
    // The order matters at the front: the output directory must exist before sounds, art and font
    // go into it. After a failure no pack is written, but loose files from earlier steps stay.
    if (!makeDirs(out) || !addTexts(src, pack) || !addSounds(src, out, pack) || !addTrack(src, pack) ||
        !addArt(src, out, pack) || !copyFont(out))
        return false;
    if (!pack.writeFile((out / "res.z").string())) return false;
    std::printf("content: %zu texts, %zu data files in %s\n", pack.textCount(), pack.fileCount(),
                (out / "res.z").c_str());
    return true;
}
