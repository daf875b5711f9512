#pragma once
// A text drawn from a picture strip of equal glyph cells: one sprite per byte, each taking one
// step (the strip's width / cells, fraction dropped), glyphs vertically centred on the origin.
// Alignment 0 starts the text at the origin, 1 centres it, 2 ends it there. A byte below the
// first character or beyond the last cell leaves an empty step, except the '0' of a strip that
// starts at '1': such a strip holds it in its tenth cell, after '9'.
//
// The content size is the text's extent: (bytes x step, the strip's height).
#include <cstdint>
#include <string>

#include "engine/MenuItem.h"
#include "engine/Node.h"

class CDrawNumber : public eng::Node {
public:
    enum Align : uint8_t { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };
    using DoneHandler = void (eng::Ref::*)(eng::Node* sender);

    static CDrawNumber* create(const char* text, int imageId, unsigned cells, unsigned firstChar, uint8_t align);
    static CDrawNumber* create(const std::string& text, int imageId, unsigned cells, unsigned firstChar,
                               uint8_t align) {
        return create(text.c_str(), imageId, cells, firstChar, align);
    }
    [[nodiscard]] virtual bool init(const char* text, int imageId, unsigned cells, unsigned firstChar, uint8_t align);

    // Takes the strip's size from the image.
    void SetMap(int imageId);
    // Replaces the glyphs; null only clears them.
    void SetString(const char* text);
    void SetNum(int n);

    // Counting animation: shows from, from + 1, ... every interval seconds until it shows to, then
    // calls the handler with this node. It speeds up on the way (see MyOnTimer).
    void SetChange(int from, int to, float interval, eng::Ref* target, DoneHandler handler);
    void MyOnTimer(float dt);
    // While counting, the next step shows the target and finishes.
    void QuickCHange();

    // The strip cell that shows byte c (beyond the strip for a byte it has no cell for).
    uint32_t cellOf(unsigned char c) const;
    // The width of one glyph step.
    int step() const;
    // Where the first glyph of a text of n bytes starts, by the alignment.
    int textStartX(int n) const;
    bool isCounting() const { return counting != 0; }
    int getShownValue() const { return shownValue; }

protected:
    CDrawNumber() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Node::init;

    uint8_t align = ALIGN_LEFT;
    int32_t imageId = 0;
    uint32_t cells = 0;
    uint32_t firstChar = 0;
    eng::Size imageSize;
    eng::Ref* doneTarget = nullptr;  // not retained
    DoneHandler doneHandler = nullptr;
    int32_t shownValue = 0;
    int32_t targetValue = 0;
    uint8_t counting = 0;
};
