/*
 * Intersects the requested rectangle with the trimmed part of the picture, then expresses the
 * overlap as a place in the sheet and an offset between centres. Rotated frames are turned into
 * the sheet's orientation first and turned back at the end.
 */
#include "core/logic/FrameRectMath.h"

#include <algorithm>

FrameCut cutFrameRect(const FrameRect& request, const FrameRect& sheetRect, bool rotated, float offsetX, float offsetY,
                      float untrimmedW, float untrimmedH) {
    FrameRect q = request, r = sheetRect;
    float ox = offsetX, oy = offsetY, sw = untrimmedW, sh = untrimmedH;
    if (rotated) {
        // Work in the sheet's orientation.
        q = {untrimmedH - request.y - request.h, request.x, request.h, request.w};
        r = {sheetRect.x, sheetRect.y, sheetRect.h, sheetRect.w};
        ox = offsetY;
        oy = -offsetX;
        sw = untrimmedH;
        sh = untrimmedW;
    }
    // The trimmed part inside the whole picture.
    const FrameRect t{sw / 2 + ox - r.w / 2, sh / 2 - oy - r.h / 2, r.w, r.h};
    float ix = std::max(q.x, t.x);
    float iy = std::max(q.y, t.y);
    float iw = std::min(q.x + q.w, t.x + t.w) - ix;
    float ih = std::min(q.y + q.h, t.y + t.h) - iy;
    if (iw <= 0 || ih <= 0) iw = ih = 0;
    // Centre of the overlap minus centre of the request: an overlap from 4 to 10 in a request from
    // 0 to 10 gives 7 - 5 = 2.
    float nx = (ix + iw / 2) - (q.x + q.w / 2);
    float ny = (q.y + q.h / 2) - (iy + ih / 2);
    FrameCut cut;
    cut.sheetRect = {ix - t.x + r.x, iy - t.y + r.y, iw, ih};
    if (rotated) {
        // Undoes the turn made above, where ox took offsetY and oy took -offsetX.
        float tmp = nx;
        nx = -ny;
        ny = tmp;
        cut.sheetRect = {cut.sheetRect.x, cut.sheetRect.y, cut.sheetRect.h, cut.sheetRect.w};
    }
    cut.offsetX = nx;
    cut.offsetY = ny;
    cut.width = request.w;
    cut.height = request.h;
    return cut;
}
