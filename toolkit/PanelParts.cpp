/*
 * Makes single pieces for the panels: a function asks a manager or an engine create call for one
 * piece and hands it back, null when it could not be made. Nothing here adds a piece to a parent
 * or keeps it, so placing it is the caller's part.
 */
#include "toolkit/PanelParts.h"

#include <algorithm>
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

eng::Label* fittedLabel(const std::string& text, eng::Size box, eng::Color3B colour, eng::TextHAlignment alignment) {
    // Measured with a free height first: the box's height would cut the lines it is meant to fit.
    eng::Label* l = eng::Label::create(text, UiStyle::kFont, UiStyle::kFontSize, eng::Size(box.width, 0), alignment,
                                       eng::TextVAlignment::CENTER);
    if (!l) return nullptr;
    // The first size is already measured, so the loop starts one point below it. A text still too
    // tall at kMinFontSize stays at that size.
    for (float size = UiStyle::kFontSize - 1; size >= kMinFontSize && l->getContentSize().height > box.height;
         size -= 1)
        l->setFontSize(size);
    // The height is fixed only after the fitting, which gives the vertical centring a box to work
    // in.
    l->setDimensions(box);
    l->setColor(colour);
    return l;
}

eng::Size innerSize(eng::Size frameSize) {
    // A frame of 100 by 24 gives 68 by 0; without the floor its height would be -8.
    return eng::Size(std::max(0.0f, frameSize.width - 2 * kInnerMargin),
                     std::max(0.0f, frameSize.height - 2 * kInnerMargin));
}

std::string number(int value) {
    // The longest int, -2147483648, takes 11 characters and the closing zero, so 16 are enough.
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

float wholeWidth(const eng::Sprite* sprite) { return sprite ? std::floor(sprite->getContentSize().width) : 0.0f; }

}  // namespace PanelParts
