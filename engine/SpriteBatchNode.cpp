/*
 * Makes a batch node that owns one reference to its texture, from init until the destructor.
 * Either create call deletes the node when init fails and otherwise returns it autoreleased.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    SpriteBatchNode* node = new SpriteBatchNode();
    if (!node->initWithFile(file, capacity)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, unsigned capacity) {
    SpriteBatchNode* node = new SpriteBatchNode();
    if (!node->initWithTexture(texture, capacity)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned capacity) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture) {
        log("sprite batch: no picture \"%s\"", file.c_str());
        return false;
    }
    return initWithTexture(texture, capacity);
}

// The texture is stored only once Node::init() has succeeded, so a new node that fails here has a
// null texture_ and its destructor releases nothing. The capacity only reserves room in the child
// list.
bool SpriteBatchNode::initWithTexture(Texture* texture, unsigned capacity) {
    if (!texture || !Node::init()) return false;
    children_.reserve(capacity);
    texture->retain();
    texture_ = texture;
    return true;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

}  // namespace eng
