#pragma once
// Draws a textured parallelogram (any affine image of a texture rectangle: turned, mirrored,
// scaled unevenly or sheared) straight into 32-bit pixels, row by row, sampling the nearest texel
// and blending source over destination. A pixel is drawn when its centre lies inside the
// parallelogram, with the far edges left out, so quads that share an edge never both draw it.
#include <cstdint>

namespace eng {

// 32-bit pixels 0xAARRGGBB (as native integers), pitch bytes from one row to the next.
struct PixelRows {
    uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};
struct ConstPixelRows {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

struct SpanQuad {
    // Corners in pixels (y down) and texture coordinates (0..1): a, then its neighbours b and d;
    // the fourth corner is b + d - a.
    float x[3] = {}, y[3] = {}, u[3] = {}, v[3] = {};
    // The texels the quad shows (pixels of the source); samples never leave them.
    int texelX = 0, texelY = 0, texelW = 0, texelH = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;  // multiplied with each texel
};

struct SpanClip {
    int x = 0, y = 0, w = 0, h = 0;
};

class AffineSpanFiller {
public:
    // Draws quad from source into target within clip. destinationAlpha: the target keeps alpha
    // (blended as source over); otherwise its top byte is left as it is.
    static void fill(const PixelRows& target, bool destinationAlpha, const SpanClip& clip, const ConstPixelRows& source,
                     const SpanQuad& quad);
};

}  // namespace eng
