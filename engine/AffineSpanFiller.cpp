/*
 * Draws by going backwards from screen to texture. fill inverts the quad's affine map, so that
 * each pixel centre yields s and t along the two edges, narrows every row to the pixels that may
 * lie inside, tests those one by one and blends the texel found. All coordinates change linearly
 * along a row, so they are stepped by addition instead of being computed anew.
 */
#include "engine/AffineSpanFiller.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// c * m / 255, rounded
inline uint32_t scale255(uint32_t c, uint32_t m) { return (c * m + 127) / 255; }

// Source 0x00RRGGBB at alpha over under, two channels at a time, as SDL's own blitters blend.
inline uint32_t over(uint32_t under, uint32_t colour, uint32_t alpha, bool destinationAlpha) {
    // Red and blue share one word with a free byte between them, so both are blended by one
    // multiplication. A negative difference wraps as unsigned, and the masks strip the bits that
    // spill over. Example for one channel: 0 under 255 at alpha 128 gives 255 * 128 >> 8 = 127.
    uint32_t rb = under & 0xff00ff, g = under & 0xff00;
    rb = (rb + (((colour & 0xff00ff) - rb) * alpha >> 8)) & 0xff00ff;
    g = (g + (((colour & 0xff00) - g) * alpha >> 8)) & 0xff00;
    // For an 8-bit alpha, alpha ^ 0xff equals 255 - alpha.
    const uint32_t top = destinationAlpha ? (alpha + ((under >> 24) * (alpha ^ 0xff) >> 8)) << 24 : under & 0xff000000u;
    return top | rb | g;
}

}  // namespace

void AffineSpanFiller::fill(const PixelRows& target, bool destinationAlpha, const SpanClip& clip,
                            const ConstPixelRows& source, const SpanQuad& quad) {
    if (!target.pixels || !source.pixels || quad.a == 0) return;
    // Ensures that the clamped samples below stay inside the source. Subtracting on the right
    // avoids overflow in texelX + texelW.
    if (quad.texelW <= 0 || quad.texelH <= 0 || quad.texelX < 0 || quad.texelY < 0 ||
        quad.texelX > source.width - quad.texelW || quad.texelY > source.height - quad.texelH)
        return;
    // screen = a + s * (b - a) + t * (d - a), s and t in [0, 1)
    const double ax = quad.x[0], ay = quad.y[0];
    const double e1x = double(quad.x[1]) - ax, e1y = double(quad.y[1]) - ay;
    const double e2x = double(quad.x[2]) - ax, e2y = double(quad.y[2]) - ay;
    // The signed area of the parallelogram: negative when mirrored, hence fabs, and near zero when
    // it has collapsed to a line and has no inverse.
    const double det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-6) return;
    // s and t at a point, and per pixel to the right
    const double sx = e2y / det, sy = -e2x / det, tx = -e1y / det, ty = e1x / det;
    // texel coordinates along s and t
    const double texU0 = double(quad.u[0]) * source.width, texV0 = double(quad.v[0]) * source.height;
    // Change of the texel coordinate over a whole edge: texUs along a to b, texUt along a to d.
    const double texUs = (double(quad.u[1]) - quad.u[0]) * source.width;
    const double texVs = (double(quad.v[1]) - quad.v[0]) * source.height;
    const double texUt = (double(quad.u[2]) - quad.u[0]) * source.width;
    const double texVt = (double(quad.v[2]) - quad.v[0]) * source.height;

    // The clip is cut to the target, which keeps the writes below within its rows.
    const int clipX0 = std::max(0, clip.x), clipY0 = std::max(0, clip.y);
    const int clipX1 = std::min(target.width, clip.x + clip.w), clipY1 = std::min(target.height, clip.y + clip.h);
    if (clipX0 >= clipX1 || clipY0 >= clipY1) return;
    const double cornersY[4] = {ay, ay + e1y, ay + e2y, ay + e1y + e2y};
    const double minY = *std::min_element(cornersY, cornersY + 4), maxY = *std::max_element(cornersY, cornersY + 4);
    // A quad from y 2.3 to 5.1 covers rows 2 to 5, with rowTo at 6. Limiting to the clip before
    // the cast keeps the value in int range.
    const int rowFrom = static_cast<int>(std::max<double>(clipY0, std::floor(minY)));
    const int rowTo = static_cast<int>(std::min<double>(clipY1, std::ceil(maxY)));
    // The last texel that may be sampled: texelX 32 with texelW 16 gives 47, so rounding cannot
    // pull in a neighbouring image.
    const double lastU = quad.texelX + quad.texelW - 1, lastV = quad.texelY + quad.texelH - 1;
    // The AND is 255 only if all four factors are 255; then the multiplications can be skipped.
    const bool tinted = (quad.r & quad.g & quad.b & quad.a) != 255;

    for (int row = rowFrom; row < rowTo; ++row) {
        const double py = row + 0.5 - ay;
        // s and t at pixel centre x = 0 of this row, then where on the row both lie in [0, 1)
        const double s0 = sx * (0.5 - ax) + sy * py, t0 = tx * (0.5 - ax) + ty * py;
        double lo = clipX0, hi = clipX1;
        bool empty = false;
        // f0 + k * x in [0, 1), widened by a pixel each way; each pixel is tested below
        auto within = [&](double f0, double k) {
            // The value does not change along the row, so it admits the whole row or none of it;
            // dividing by k would fail here.
            if (k == 0) {
                empty = empty || f0 < 0 || f0 >= 1;
                return;
            }
            // The crossings of 0 and 1, in either order depending on the sign of k. With f0 = -0.5
            // and k = 0.125 they are 4 and 12, widened to 3 and 13.
            const double a = -f0 / k, b = (1 - f0) / k;
            lo = std::max(lo, std::floor(std::min(a, b)) - 1);
            hi = std::min(hi, std::ceil(std::max(a, b)) + 1);
        };
        within(s0, sx);
        within(t0, tx);
        if (empty || lo >= hi) continue;
        const int from = static_cast<int>(lo), to = static_cast<int>(hi);
        double s = s0 + sx * from, t = t0 + tx * from;
        // texel coordinates, stepped along the row
        double u = texU0 + texUs * s + texUt * t, v = texV0 + texVs * s + texVt * t;
        const double du = texUs * sx + texUt * tx, dv = texVs * sx + texVt * tx;
        uint32_t* out = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(row) * target.pitch) + from;
        for (int x = from; x < to; ++x, s += sx, t += tx, u += du, v += dv, ++out) {
            // The exact test that settles edge pixels. The steps sit in the loop header, so
            // skipped pixels still advance all coordinates.
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            // Clamping first makes the value non-negative, so the cast rounds down to the texel
            // containing the point.
            const int tu = static_cast<int>(std::clamp(u, double(quad.texelX), lastU));
            const int tv = static_cast<int>(std::clamp(v, double(quad.texelY), lastV));
            const uint32_t texel =
                reinterpret_cast<const uint32_t*>(source.pixels + static_cast<size_t>(tv) * source.pitch)[tu];
            uint32_t alpha = texel >> 24, colour = texel & 0xffffff;
            if (tinted) {
                alpha = scale255(alpha, quad.a);
                colour = scale255(texel >> 16 & 0xff, quad.r) << 16 | scale255(texel >> 8 & 0xff, quad.g) << 8 |
                         scale255(texel & 0xff, quad.b);
            }
            // Tested after tinting, since a small quad.a can bring a visible texel down to 0.
            if (alpha == 0) continue;
            if (alpha == 255) {
                *out = (destinationAlpha ? 0xff000000u : *out & 0xff000000u) | colour;
            } else {
                *out = over(*out, colour, alpha, destinationAlpha);
            }
        }
    }
}

}  // namespace eng
