#pragma once
// Cutting a sub-rectangle out of a (possibly trimmed, possibly rotated) sheet frame.
//
// The request is in points of the whole untrimmed picture (top-left origin, y down). The answer
// is the frame to make: its rectangle in the sheet, its offset (y up) and its untrimmed size,
// which is always the requested size; parts of the request over trimmed margins stay empty.
struct FrameRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct FrameCut {
    FrameRect sheetRect;  // rotated frames: unrotated width and height, as frames keep them
    float offsetX = 0, offsetY = 0;
    float width = 0, height = 0;
};

// sheetRect, rotated, offset and untrimmed size describe the source frame.
FrameCut cutFrameRect(const FrameRect& request, const FrameRect& sheetRect, bool rotated, float offsetX, float offsetY,
                      float untrimmedW, float untrimmedH);
