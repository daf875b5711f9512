/*
 * Maps resolved paths to textures, loading on a miss and holding one reference per entry until the
 * entry is removed.
 */
#include "engine/TextureCache.h"

#include <vector>

#include "engine/AssetPath.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture* TextureCache::addImage(const std::string& file) {
    if (file.empty()) return nullptr;
    const std::string path = resolveAssetPath(file);
    auto it = textures_.find(path);
    // An empty path is never stored as a key, so an unresolved name misses here and reaches the
    // log line below.
    if (it != textures_.end()) return it->second;
    if (path.empty()) {
        log("texture cache: no file \"%s\"", file.c_str());
        return nullptr;
    }
    Texture* texture = Texture::createWithFile(path);
    if (!texture) return nullptr;
    texture->retain();
    textures_[path] = texture;
    return texture;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture*> old;
    // The map is emptied before any release, so it never lists a texture that has already been let
    // go.
    old.swap(textures_);
    for (auto& entry : old) entry.second->release();
}

}  // namespace eng
