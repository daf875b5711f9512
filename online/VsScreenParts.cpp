#include "online/VsScreenParts.h"

#include <algorithm>

#include "core/logic/ImageIds.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

namespace VsScreenParts {

namespace {

// The level's digits: a strip that starts at '0', so levels 10 and 20 show their nought.
constexpr int kLevelDigits = IMG_DIGITS_PRICE;
constexpr float kLevelMarkX = 10;
constexpr float kNameGap = 6;                            // between the level and the name
constexpr float kNameMargin = PanelParts::kInnerMargin;  // from the plate's right edge
const eng::Color3B kNameColour(240, 105, 24);

}  // namespace

void place(eng::Node* parent, eng::Node* node, eng::Vec2 at, int z) {
    if (!parent || !node) return;
    node->setPosition(at);
    parent->addChild(node, z);
}

eng::Sprite* pictureWithLabel(int faceId, int labelId) {
    eng::Sprite* face = PanelParts::picture(faceId);
    if (!face) return nullptr;
    const eng::Size s = face->getContentSize();
    place(face, PanelParts::picture(labelId), eng::Vec2(s.width / 2, s.height / 2), 0);
    return face;
}

eng::Sprite* pressedPictureWithLabel(int faceId, int labelId) {
    eng::Sprite* face = pictureWithLabel(faceId, labelId);
    if (face) ButtonFactory::makePressedImage(face);
    return face;
}

eng::Label* sizedLabel(const std::string& text, float size, eng::Color3B colour, float maxWidth) {
    eng::Label* label = eng::Label::create(text, UiStyle::kFont, size);
    if (!label) return nullptr;
    label->setColor(colour);
    while (label->getContentSize().width > maxWidth && size > PanelParts::kMinFontSize) {
        size = std::max(PanelParts::kMinFontSize, size - 1);
        label->setFontSize(size);
    }
    // Still too wide at the smallest size: drawn smaller on its one line, so it keeps to the
    // plate or row it stands on (a second line would stand over the plate's border).
    const float width = label->getContentSize().width;
    if (width > maxWidth && width > 0) label->setScale(maxWidth / width);
    return label;
}

eng::Node* namePlate(int32_t level, const std::string& name) {
    eng::Scale9Sprite* plate = PanelParts::frame(eng::Size(kPlateWidth, kPlateHeight), IMG_PLATE_NAME);
    if (!plate) return nullptr;
    const float mid = kPlateHeight / 2;
    float levelEnd = kLevelMarkX;
    if (eng::Sprite* mark = PanelParts::picture(IMG_LABEL_LV)) {
        mark->setAnchorPoint(eng::Vec2(0, 0.5f));
        place(plate, mark, eng::Vec2(kLevelMarkX, mid), 0);
        levelEnd = PanelParts::wholeWidth(mark) + kLevelMarkX;
    }
    if (CDrawNumber* digits =
            CDrawNumber::create(PanelParts::number(level), kLevelDigits, 10, '0', CDrawNumber::ALIGN_LEFT)) {
        place(plate, digits, eng::Vec2(levelEnd, mid), 0);
        levelEnd += digits->getContentSize().width;
    }
    // The name stands in the plate's middle when it keeps clear of the level there, else in the
    // middle of the room right of the level.
    const float left = levelEnd + kNameGap, right = kPlateWidth - kNameMargin;
    const float centredWidth = kPlateWidth - 2 * left;
    eng::Label* label = sizedLabel(name, UiStyle::kFontSize, kNameColour, right - left);
    if (!label) return plate;
    const bool centred = label->getContentSize().width <= centredWidth;
    place(plate, label, eng::Vec2(centred ? kPlateWidth / 2 : (left + right) / 2, mid), 0);
    return plate;
}

}  // namespace VsScreenParts
