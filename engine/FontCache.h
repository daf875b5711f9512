#pragma once
// Open TrueType fonts by name and size. A name that is an asset file ("fonts/Title.ttf") is
// found through the file utilities; any other name is taken as a family and matched by fontconfig
// to an installed font (a sans font when the family is not installed). Lookups are cached.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontCache {
public:
    static FontCache& shared();
    ~FontCache();

    // Null (and one log line per name) when no font can be opened.
    TTF_Font* font(const std::string& name, int pointSize);
    // The font file a name stands for; empty when none is found.
    std::string resolveFontFile(const std::string& name);
    // Closes every font (before the font library shuts down).
    void clear();

private:
    FontCache() = default;
    std::map<std::string, std::string> files_;                // name -> file
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // (file, size) -> font
};

}  // namespace eng
