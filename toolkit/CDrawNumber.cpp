/*
 * Cuts one sprite per byte out of a picture strip and lays them out as child nodes. SetMap must
 * run before SetString, as init does, because the cell width and step come from the strip's size.
 * The counting animation only stores its state in SetChange; MyOnTimer then redraws through SetNum
 * on every tick and moves shownValue towards targetValue.
 */
#include "toolkit/CDrawNumber.h"

#include <cstring>

#include "core/CCImageManager.h"
#include "engine/Sprite.h"
#include "toolkit/PanelParts.h"

CDrawNumber* CDrawNumber::create(const char* text, int imageId, unsigned cells, unsigned firstChar, uint8_t align) {
    return eng::makeAutoreleased<CDrawNumber>(text, imageId, cells, firstChar, align);
}

bool CDrawNumber::init(const char* text, int imageId_, unsigned cells_, unsigned firstChar_, uint8_t align_) {
    if (!eng::Node::init()) return false;
    align = align_;
    imageId = imageId_;
    cells = cells_;
    firstChar = firstChar_;
    counting = 0;
    SetMap(imageId_);
    SetString(text);
    return true;
}

void CDrawNumber::SetMap(int id) {
    eng::Sprite* strip = CCImageManager::shared()->GetCCSpriteById(id);
    imageSize = strip ? strip->getContentSize() : eng::Size();
}

int CDrawNumber::step() const {
    // A strip of no cells has no glyphs to cut.
    return cells == 0 ? 0 : static_cast<int>(imageSize.width / static_cast<float>(cells));
}

int CDrawNumber::textStartX(int n) const {
    // Integer division drops the half point: 3 bytes of step 15 start at -22.
    if (align == ALIGN_CENTER) return -(n * step()) / 2;
    if (align == ALIGN_RIGHT) return -(n * step());
    return 0;
}

uint32_t CDrawNumber::cellOf(unsigned char c) const {
    // A strip that starts at '1' holds '0' in its tenth cell, after '9'.
    if (c == '0' && firstChar == '1' && cells >= 10) return 9;
    // A byte below firstChar wraps round to a huge cell number, so its rectangle lies far right of
    // the strip.
    return static_cast<uint32_t>(c) - firstChar;
}

void CDrawNumber::SetString(const char* text) {
    setVisible(true);
    // This also removes children added from outside, such as the currency icon DialogLayer hangs
    // on its price.
    removeAllChildrenWithCleanup(true);
    setContentSize(eng::Size());
    if (!text || cells == 0) return;
    const int n = static_cast<int>(std::strlen(text));
    const int stepWidth = step();
    int x = textStartX(n);
    // Cutting keeps the fraction that the step drops: a strip 125 wide with 10 cells gives 12.5
    // wide glyphs placed 12 apart.
    const float cellWidth = imageSize.width / static_cast<float>(cells);
    for (int i = 0; i < n; ++i) {
        const uint32_t cell = cellOf(static_cast<unsigned char>(text[i]));
        const eng::Rect rect(cellWidth * static_cast<float>(cell), 0, cellWidth, imageSize.height);
        if (eng::Sprite* glyph = CCImageManager::shared()->GetCCSpriteByIdRect(imageId, rect)) {
            glyph->setAnchorPoint(eng::Vec2(0, 0.5f));
            glyph->setPosition(eng::Vec2(static_cast<float>(x), 0));
            addChild(glyph);
        }
        x += stepWidth;
    }
    setContentSize(eng::Size(static_cast<float>(n * stepWidth), imageSize.height));
}

void CDrawNumber::SetNum(int n) { SetString(PanelParts::number(n).c_str()); }

void CDrawNumber::SetChange(int from, int to, float interval, eng::Ref* target, DoneHandler handler) {
    counting = 1;
    schedule(eng::updateSelector(&CDrawNumber::MyOnTimer), interval);
    doneTarget = target;
    doneHandler = handler;
    shownValue = from;
    targetValue = to;
}

void CDrawNumber::MyOnTimer(float) {
    SetNum(shownValue);
    if (shownValue == targetValue) {
        counting = 0;
        unschedule(eng::updateSelector(&CDrawNumber::MyOnTimer));
        // The fields are cleared before the call, so the handler may start a new count with
        // SetChange without losing its target.
        eng::Ref* target = doneTarget;
        DoneHandler handler = doneHandler;
        doneTarget = nullptr;
        doneHandler = nullptr;
        if (target && handler) {
            eng::RefGuard<eng::Ref> keep(target);
            (target->*handler)(this);
        }
        return;
    }
    if (shownValue < targetValue) {
        // The difference is taken in 64 bits because it can exceed an int. The jumps cannot
        // overshoot: 120 left takes 101 and leaves 19, 12 left takes 11 and leaves 1. Counting
        // down has no jumps.
        const int64_t d = static_cast<int64_t>(targetValue) - shownValue;
        if (d <= 100) {
            if (d > 10 && d % 3 == 0) shownValue += 10;
        } else if (d % 30 == 0) {
            shownValue += 100;
        }
        shownValue += 1;
    } else {
        shownValue -= 1;
    }
}

void CDrawNumber::QuickCHange() {
    if (counting) shownValue = targetValue;
}
