/*
 * Maps a font name to a file, and a file with a size to an open font. font() resolves the name
 * first, through an asset path, then fontconfig, then fixed system paths, and opens the result
 * with SDL_ttf. Both steps are remembered, failed lookups and failed opens included, until clear()
 * empties the two maps. The cache owns the fonts it returns, so callers must not close them or use
 * them after clear().
 */
#include "engine/FontCache.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <set>

#include "engine/AssetPath.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace eng {

namespace {

// Title.ttf and anything with a slash count as files, Arial as a family; the extension must match
// exactly, so Title.Ttf is taken as a family.
bool looksLikeFile(const std::string& name) {
    if (name.find('/') != std::string::npos) return true;
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    const std::string ext = name.substr(dot);
    return ext == ".ttf" || ext == ".TTF" || ext == ".otf" || ext == ".OTF" || ext == ".ttc";
}

std::string matchFamily(const std::string& family) {
    static bool ready = FcInit() == FcTrue;
    if (!ready) return std::string();
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::string();
    if (!family.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    // a family that is not installed falls back to sans rather than to whatever comes first
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    // Both substitutions must come before FcFontMatch(): they apply the configured rules and fill
    // in properties the pattern left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            // The path belongs to the matched pattern, so it is copied before that pattern is
            // destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

const char* const kLastResortFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
};

}  // namespace

FontCache& FontCache::shared() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { clear(); }

std::string FontCache::resolveFontFile(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second;
    std::string file;
    if (looksLikeFile(name)) file = resolveAssetPath(name);
    if (file.empty()) {
        // names may come in any encoding; fontconfig is handed valid UTF-8 only
        file = matchFamily(looksLikeFile(name) ? std::string() : sanitizeUtf8(name));
    }
    if (file.empty()) {
        for (const char* fallback : kLastResortFonts) {
            if (!resolveAssetPath(fallback).empty()) {
                file = fallback;
                break;
            }
        }
    }
    files_[name] = file;
    return file;
}

TTF_Font* FontCache::font(const std::string& name, int pointSize) {
    if (pointSize <= 0) pointSize = 1;
    // Nothing is cached when this fails, so the next call tries to start the library again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        static bool reported = false;
        if (!reported) log("fonts: cannot start the font library: %s", TTF_GetError());
        reported = true;
        return nullptr;
    }
    const std::string file = resolveFontFile(name);
    // Keyed by file rather than name: two names that resolve to one file share a font at the same
    // size.
    const auto key = std::make_pair(file, pointSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pointSize);
    if (!opened) {
        static std::set<std::string> reported;
        if (reported.insert(file).second) {
            log("fonts: cannot open a font for \"%s\" (%s)", sanitizeUtf8(name).c_str(), file.c_str());
        }
    }
    fonts_[key] = opened;
    return opened;
}

void FontCache::clear() {
    // Fonts may only be closed while the library is running; after it has shut down the entries
    // are just forgotten.
    if (TTF_WasInit()) {
        for (auto& entry : fonts_) {
            if (entry.second) TTF_CloseFont(entry.second);
        }
    }
    fonts_.clear();
    files_.clear();
}

}  // namespace eng
