#pragma once
// Textures by file, keyed by the resolved full path, so every sprite, frame and batch node that
// names the same picture shares one texture.
#include <map>
#include <string>

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache& shared();
    ~TextureCache();

    // The texture of an asset file (resolved through the file utilities); null and a log line
    // when it is missing or unreadable. The cache keeps its own reference.
    Texture* addImage(const std::string& file);
    // Drops the textures that only the cache still holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::map<std::string, Texture*> textures_;  // full path -> texture (retained)
};

}  // namespace eng
