#include "toolkit/PanelParts.h"

#include <cmath>
#include <cstdio>

#include "core/CCImageManager.h"
#include "core/CCResManager.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "toolkit/UiStyle.h"

namespace PanelParts {

eng::Sprite* picture(int imageId) { return CCImageManager::shared()->GetCCSpriteById(imageId); }

std::string text(unsigned id) { return CCResManager::shared()->GetText(id); }

eng::Label* label(const std::string& text, eng::Color3B colour) {
    eng::Label* l = eng::Label::create(text, UiStyle::kFont, UiStyle::kFontSize);
    if (l) l->setColor(colour);
    return l;
}

std::string number(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

eng::LayerColor* veil() { return eng::LayerColor::create(eng::Color4B(0, 0, 0, kVeilOpacity)); }

eng::Scale9Sprite* frame(eng::Size size, int imageId) {
    eng::SpriteFrame* f = CCImageManager::shared()->GetCCFrameById(imageId);
    eng::Scale9Sprite* s = f ? eng::Scale9Sprite::createWithSpriteFrame(f) : nullptr;
    if (s) s->setPreferredSize(size);
    return s;
}

float wholeWidth(const eng::Sprite* sprite) {
    return sprite ? std::floor(sprite->getContentSize().width) : 0.0f;
}

}  // namespace PanelParts
