/*
 * Builds a stage's scenery and scrolls it behind the track. buildBackground adds the fixed
 * pictures, then two near layers that leapfrog each other and, in stages 0, 1 and 3, one far
 * layer. jingSeMove then shifts them left on each call; a near layer is reused when it wraps,
 * while the far layer is thrown away and drawn anew. The random choices come from the game's
 * RandomSource, so the order of the draws decides which pictures appear.
 */
#include "run/RunBackdrop.h"

#include "core/logic/ImageIds.h"
#include "core/logic/RandomSource.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "toolkit/PanelParts.h"

namespace {
constexpr float kStretch = 100.0f;
constexpr float kNearWrap = -800.0f;
constexpr float kNearRestart = 800.0f;

// below(n) gives 0 to n - 1, so pick(3050, 3052) adds 0, 1 or 2 to 3050, both ends included.
long draw(long n) { return RandomSource::game().below(n); }
// A picture of a range first..last, chosen uniformly.
int pick(int first, int last) { return first + static_cast<int>(draw(last - first + 1)); }
// -2..2
float jitter() { return static_cast<float>(draw(5) - 2); }

eng::Size winSize() { return eng::Director::shared().getWinSize(); }
}  // namespace

using PanelParts::picture;

RunBackdrop* RunBackdrop::create(int stage) { return eng::makeAutoreleased<RunBackdrop>(stage); }

bool RunBackdrop::init(int stage) {
    if (!eng::Node::init()) return false;
    stage_ = stage;
    buildBackground();
    return true;
}

void RunBackdrop::addBackdrop(int imageId, int z, bool stretched, bool sharp) {
    eng::Sprite* s = picture(imageId);
    if (!s) return;
    s->setAnchorPoint(eng::Vec2(0, 0));
    if (stretched) {
        // A hundredfold width turns a narrow strip into a full backdrop, and starting at -50 keeps
        // its left edge off screen.
        s->setScaleX(kStretch);
        s->setPosition(-50, 0);
    }
    // Nearest-pixel sampling stops the stretched picture from blurring. It is set on the texture,
    // so other sprites drawing from that texture get it too.
    if (sharp && s->getTexture()) s->getTexture()->setAliasTexParameters();
    addChild(s, z);
}

eng::Sprite* RunBackdrop::makeNearLayer(int index) {
    eng::Sprite* s = nullptr;
    switch (stage_) {
        case 1: {
            s = picture(7132);
            if (!s) return nullptr;
            // An odd draw picks 7135, an even one 7128. The decorations are children of the layer,
            // so they scroll with it and share its horizontal scale.
            const long r = RandomSource::game().next();
            if (eng::Sprite* d = picture(r % 2 ? 7135 : 7128)) {
                d->setAnchorPoint(eng::Vec2(0, 0));
                d->setPosition(100, 100);
                s->addChild(d, 1, 501);
            }
            if (eng::Sprite* d = picture(pick(7133, 7134))) {
                d->setAnchorPoint(eng::Vec2(0, 0));
                d->setPosition(400, 0);
                s->addChild(d, 1, 502);
            }
            break;
        }
        case 2: s = picture(7301); break;
        case 3: s = picture(pick(7200, 7202)); break;
        default: s = picture(IMG_STAGE0_HILLS); break;
    }
    if (!s) return nullptr;
    s->setAnchorPoint(eng::Vec2(0, 0));
    // The second layer starts one span of 800 to the right of the first.
    const float x = index == 0 ? 0.0f : 800.0f;
    if (stage_ == 3) {
        s->setPosition(x + 50, 100);
        s->setOpacity(180);
    } else {
        const float width = s->getContentSize().width;
        // Scaled to 801 for a span of 800, so neighbours overlap by one unit and no seam shows. A
        // picture 400 wide gets a scale of 2.0025. The width test avoids dividing by zero.
        if (width > 0) s->setScaleX(801.0f / width);
        s->setPosition(x, stage_ == 1 ? -20.0f : 0.0f);
    }
    return s;
}

eng::Sprite* RunBackdrop::makeFarLayer(float x) {
    const float w = winSize().width;
    eng::Sprite* s = nullptr;
    switch (stage_) {
        case 0: s = picture(pick(3050, 3052)); break;
        case 1: s = picture(pick(7129, 7131)); break;
        case 3: s = picture(pick(7219, 7220)); break;
        default: return nullptr;
    }
    if (!s) return nullptr;
    s->setAnchorPoint(eng::Vec2(0, 0));
    const float width = s->getContentSize().width;
    // Only the sign of x matters: negative asks for the starting layer, anything else for a
    // replacement, and the position is worked out afresh below. In a window 800 wide with a
    // picture of 1000, stage 0 starts centred at -100, and a replacement starts one window further
    // right, at 700.
    const bool first = x < 0;
    if (first) x = stage_ == 0 ? (w - width) / 2 : 0.0f;
    else
        x = w + (w - width) * 0.5f;
    s->setPosition(x, stage_ == 0 ? 50.0f : 0.0f);
    // Stage 1 decorates only the far layer the run starts with; stage 3 every one.
    if ((stage_ == 1 && first) || stage_ == 3) {
        if (eng::Sprite* d = picture(pick(7144, 7146))) {
            d->setAnchorPoint(eng::Vec2(0, 0));
            d->setPosition(0, (stage_ == 1 ? 95.0f : 120.0f) + jitter());
            if (stage_ == 1) d->setOpacity(180);
            s->addChild(d, 0, stage_ == 1 ? 1 : -1);
        }
    }
    return s;
}

void RunBackdrop::buildBackground() {
    switch (stage_) {
        case 1:
            addBackdrop(7127, 0, true, false);
            if (eng::Sprite* s = picture(7126)) {
                s->setAnchorPoint(eng::Vec2(0, 0));
                s->setPosition(0, 150);
                addChild(s, 1);
            }
            if (eng::Sprite* s = picture(7132)) {
                s->setAnchorPoint(eng::Vec2(0, 0));
                if (s->getContentSize().width > 0) s->setScaleX(801.0f / s->getContentSize().width);
                s->setPosition(0, -20);
                addChild(s, 3);
            }
            break;
        case 2:
            addBackdrop(7303, 0, true, true);
            addBackdrop(7302, 0, true, true);
            break;
        case 3: {
            addBackdrop(7204, 0, true, true);
            // Fits a picture to a width of 800 by its own size, unlike addBackdrop's fixed factor.
            auto wide = [this](int id, float y) {
                eng::Sprite* s = picture(id);
                if (!s) return;
                s->setAnchorPoint(eng::Vec2(0, 0));
                if (s->getContentSize().width > 0) s->setScaleX(800.0f / s->getContentSize().width);
                s->setPosition(0, y);
                addChild(s, 0);
            };
            wide(7208, 250);
            addBackdrop(7206, 0, true, true);
            addBackdrop(7205, 0, true, true);
            wide(7209, 0);
            break;
        }
        default: addBackdrop(IMG_STAGE0_SKY, 0, true, false); break;
    }
    for (int i = 0; i < 2; ++i) {
        bgNearLayers[i] = makeNearLayer(i);
        if (bgNearLayers[i]) addChild(bgNearLayers[i], 1, i == 0 ? TAG_BG_NEAR : TAG_BG_NEAR2);
    }
    // Null in stage 2, which has no far layer; jingSeMove copes with that.
    bgFarLayer = makeFarLayer(-1);
    if (bgFarLayer) addChild(bgFarLayer, 2, TAG_BG_FAR);
}

void RunBackdrop::jingSeMove(double nearStep, double farStep, float trackOffsetY) {
    const eng::Size w = winSize();
    for (eng::Sprite* near : bgNearLayers) {
        if (!near) continue;
        const float x = near->getPositionX();
        // A layer at or past -800 jumps to 800 and skips this call's step. With a step of 3, one
        // at -798 goes to -801, and the next call puts it at 800.
        const float nx = x <= kNearWrap ? kNearRestart : static_cast<float>(double(x) - nearStep);
        near->setPosition(nx, stage_ == 3 ? 100.0f : trackOffsetY / 120.0f);
    }
    if (stage_ == 2 || !bgFarLayer) return;
    if (bgFarLayer->getPositionX() <= -w.width) {
        // The old layer leaves the tree before its pointer is overwritten. If the new one cannot
        // be made, the pointer stays null and later calls return early above.
        bgFarLayer->removeFromParentAndCleanup(true);
        bgFarLayer = makeFarLayer(w.width);
        if (!bgFarLayer) return;
        addChild(bgFarLayer, 2, TAG_BG_FAR);
    } else {
        bgFarLayer->setPositionX(static_cast<float>(double(bgFarLayer->getPositionX()) - farStep));
    }
    // The far layer follows the track's height at a sixth, the near ones at only a 120th. For an
    // offset of 60 the far layer stands at 60 in stage 0 and 10 in stage 1, the near layers at
    // 0.5. Stage 3 ignores the offset.
    const float y = stage_ == 0 ? trackOffsetY / 6 + 50 : stage_ == 1 ? trackOffsetY / 6 : 0.0f;
    bgFarLayer->setPositionY(y);
}
