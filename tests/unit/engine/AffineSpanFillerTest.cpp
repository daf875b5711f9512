// The affine span filler on plain pixel buffers: each texel lands on its pixel for upright,
// mirrored and quarter-turned quads; a pixel is drawn when its centre is inside, far edges left
// out, so quads sharing an edge draw it once; the clip holds; tint and opacity blend.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/AffineSpanFiller.h"

using namespace eng;

namespace {

constexpr uint32_t kUnder = 0xff000010;  // what the target holds before

struct Buffer {
    int w, h;
    std::vector<uint32_t> px;
    Buffer(int width, int height, uint32_t fill) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
    PixelRows rows() { return PixelRows{reinterpret_cast<uint8_t*>(px.data()), w, h, w * 4}; }
    ConstPixelRows source() const { return ConstPixelRows{reinterpret_cast<const uint8_t*>(px.data()), w, h, w * 4}; }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// 4 x 3 texels, each its own opaque colour
Buffer texels() {
    Buffer t(4, 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            t.px[static_cast<size_t>(y) * 4 + x] = 0xff000000u | (40u * x + 20) << 16 | (60u * y + 30) << 8;
    return t;
}

SpanQuad quadOf(float ax, float ay, float bx, float by, float dx, float dy, float u[3], float v[3]) {
    SpanQuad q;
    const float xs[3] = {ax, bx, dx}, ys[3] = {ay, by, dy};
    for (int i = 0; i < 3; ++i) {
        q.x[i] = xs[i];
        q.y[i] = ys[i];
        q.u[i] = u[i];
        q.v[i] = v[i];
    }
    q.texelW = 4;
    q.texelH = 3;
    return q;
}

struct Placement {
    const char* name;
    float ax, ay, bx, by, dx, dy;  // corners a, b (along u), d (along v), pixels
    float u[3], v[3];
    // the texel at target pixel (x, y), or -1 where nothing is drawn
    int (*texelAt)(int x, int y);
};

int upright(int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 4 ? (y - 1) * 4 + (x - 2) : -1; }
int mirrored(int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 4 ? (y - 1) * 4 + (5 - x) : -1; }
// u runs down the screen from row 1, v across from column 1
int quarterTurn(int x, int y) { return x >= 1 && x < 4 && y >= 1 && y < 5 ? (x - 1) * 4 + (y - 1) : -1; }

TEST(AffineSpanFiller, EachTexelLandsOnItsPixelAndNothingElseIsDrawn) {
    const Placement placements[] = {
        {"upright", 2, 1, 6, 1, 2, 4, {0, 1, 0}, {0, 0, 1}, upright},
        {"upright at fractions", 2.4f, 1.3f, 6.4f, 1.3f, 2.4f, 4.3f, {0, 1, 0}, {0, 0, 1}, upright},
        {"mirrored", 2, 1, 6, 1, 2, 4, {1, 0, 1}, {0, 0, 1}, mirrored},
        {"quarter turn", 1, 1, 1, 5, 4, 1, {0, 1, 0}, {0, 0, 1}, quarterTurn},
    };
    const Buffer source = texels();
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        Buffer target(8, 6, kUnder);
        float u[3] = {p.u[0], p.u[1], p.u[2]}, v[3] = {p.v[0], p.v[1], p.v[2]};
        AffineSpanFiller::fill(target.rows(), false, SpanClip{0, 0, 8, 6}, source.source(),
                               quadOf(p.ax, p.ay, p.bx, p.by, p.dx, p.dy, u, v));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const int t = p.texelAt(x, y);
                EXPECT_EQ(target.at(x, y), t < 0 ? kUnder : source.px[static_cast<size_t>(t)]) << x << "," << y;
            }
    }
}

TEST(AffineSpanFiller, QuadsSharingAnEdgeDrawItOnceAndTheClipHolds) {
    Buffer source(1, 1, 0x80ffffff);  // white at half alpha
    Buffer target(12, 8, 0xff000000);
    float u[3] = {0, 1, 0}, v[3] = {0, 0, 1};
    // two turned quads on either side of the edge from (6.5, 0.5) to (3.5, 6.5), which passes
    // through pixel centres such as (5.5, 2.5) and (4.5, 4.5)
    for (float side : {-1.0f, 1.0f}) {
        SpanQuad q = quadOf(6.5f, 0.5f, 6.5f + side * 4, 0.5f + side * 2, 3.5f, 6.5f, u, v);
        q.texelW = q.texelH = 1;
        AffineSpanFiller::fill(target.rows(), true, SpanClip{0, 0, 12, 8}, source.source(), q);
    }
    for (uint32_t p : target.px) {
        const uint32_t red = p >> 16 & 0xff;
        EXPECT_TRUE(red == 0 || (red >= 127 && red <= 129)) << std::hex << p;  // drawn once or not at all
    }
    for (int k : {2, 4}) EXPECT_NEAR(static_cast<int>(target.at(6 - k / 2, k) >> 16 & 0xff), 128, 1) << k;
    // clipped to columns 3 and up: the upright quad leaves columns 2 alone
    Buffer clipped(8, 6, kUnder);
    float uu[3] = {0, 1, 0}, vv[3] = {0, 0, 1};
    AffineSpanFiller::fill(clipped.rows(), false, SpanClip{3, 0, 5, 6}, texels().source(),
                           quadOf(2, 1, 6, 1, 2, 4, uu, vv));
    for (int y = 0; y < 6; ++y) EXPECT_EQ(clipped.at(2, y), kUnder) << y;
    EXPECT_NE(clipped.at(3, 1), kUnder);
}

TEST(AffineSpanFiller, TintAndOpacityBlendOverWhatIsThere) {
    Buffer source(1, 1, 0xffc86432);  // (200, 100, 50)
    Buffer target(4, 4, 0xff0000c8);  // (0, 0, 200)
    float u[3] = {0, 1, 0}, v[3] = {0, 0, 1};
    SpanQuad q = quadOf(0, 0, 4, 0, 0, 4, u, v);
    q.texelW = q.texelH = 1;
    q.r = 255;
    q.g = 128;
    q.b = 0;
    q.a = 128;
    AffineSpanFiller::fill(target.rows(), true, SpanClip{0, 0, 4, 4}, source.source(), q);
    const uint32_t p = target.at(1, 1);
    // (200, 50, 0) at 128/255 over (0, 0, 200)
    EXPECT_NEAR(static_cast<int>(p >> 16 & 0xff), 100, 1);
    EXPECT_NEAR(static_cast<int>(p >> 8 & 0xff), 25, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xff), 100, 1);
    EXPECT_NEAR(static_cast<int>(p >> 24), 255, 1);  // as SDL blends alpha, within one
}

}  // namespace
