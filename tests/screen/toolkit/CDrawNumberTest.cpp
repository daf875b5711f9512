// Number drawing: glyph layout by alignment, the cells drawn (compared pixel by pixel with the
// strip itself), gaps for characters outside the strip, the strips' cells holding each glyph
// whole and alone, the '0' of the strip that starts at '1', and the counting animation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "ToolkitScreen.h"
#include "core/CCImageManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Sprite.h"
#include "toolkit/CDrawNumber.h"

using namespace toolkittest;
using eng::Vec2;

namespace {

// Glyphs are cut from the same texture, so only edge filtering may differ.
bool near(eng::Color4B a, eng::Color4B b) {
    auto close = [](int p, int q) { return std::abs(p - q) <= 8; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class CDrawNumberTest : public ToolkitScreen {
protected:
    static std::vector<float> glyphXs(CDrawNumber* n) {
        std::vector<float> xs;
        for (eng::Node* child : n->getChildren()) xs.push_back(child->getPositionX());
        return xs;
    }
};

TEST_F(CDrawNumberTest, GlyphsStepFromTheOriginByAlignment) {
    struct Case {
        const char* text;
        uint8_t align;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {"1234", CDrawNumber::ALIGN_CENTER, {-40, -20, 0, 20}},
        {"1234", CDrawNumber::ALIGN_LEFT, {0, 20, 40, 60}},
        {"1234", CDrawNumber::ALIGN_RIGHT, {-80, -60, -40, -20}},
        {"123", CDrawNumber::ALIGN_CENTER, {-30, -10, 10}},
        {"", CDrawNumber::ALIGN_CENTER, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" align " << int(c.align));
        CDrawNumber* n = CDrawNumber::create(c.text, IMG_DIGITS_COUNT, 10, '0', c.align);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->step(), 20);
        EXPECT_EQ(glyphXs(n), c.xs);
        for (eng::Node* glyph : n->getChildren()) {
            EXPECT_EQ(glyph->getAnchorPoint(), Vec2(0, 0.5f));
            EXPECT_EQ(glyph->getContentSize(), eng::Size(20, 28));
        }
        EXPECT_EQ(n->getContentSize(), eng::Size(20.0f * std::strlen(c.text), 28));
    }
}

TEST_F(CDrawNumberTest, SetStringReplacesTheGlyphsAndNullClearsThem) {
    CDrawNumber* n = CDrawNumber::create("98765", IMG_DIGITS_COUNT, 10, '0', CDrawNumber::ALIGN_LEFT);
    n->SetNum(42);
    EXPECT_EQ(n->getChildrenCount(), 2u);
    n->setVisible(false);
    n->SetString(nullptr);
    EXPECT_EQ(n->getChildrenCount(), 0u);
    EXPECT_TRUE(n->isVisible());
    // A strip without cells draws nothing rather than dividing by zero.
    CDrawNumber* none = CDrawNumber::create("12", IMG_DIGITS_COUNT, 0, '0', CDrawNumber::ALIGN_LEFT);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getChildrenCount(), 0u);
}

// Draws the strip itself above and the number below, then compares each glyph step with the
// strip's cell for its character, pixel by pixel (a pixel matches when the strip shows its colour
// within one pixel, as the rasteriser may round a narrow quad's texture coordinates differently);
// a character outside the strip must leave its step showing the background.
TEST_F(CDrawNumberTest, EachCharacterShowsItsCellOfTheStrip) {
    eng::Sprite* strip = CCImageManager::shared()->GetCCSpriteById(IMG_DIGITS_COUNT);
    ASSERT_NE(strip, nullptr);
    strip->setAnchorPoint(Vec2(0, 0.5f));
    strip->setPosition(Vec2(100, 400));
    scene()->addChild(strip);
    const char* text = "-5072:9";  // '-' and ':' lie outside the ten cells
    CDrawNumber* n = CDrawNumber::create(text, IMG_DIGITS_COUNT, 10, '0', CDrawNumber::ALIGN_LEFT);
    n->setPosition(Vec2(100, 200));
    scene()->addChild(n);
    harness().step();

    const eng::Color4B background = harness().pixelAt(Vec2(700.5f, 200.5f));
    // Pixels of glyph step i that the strip's cell `cell` cannot explain (cell < 0: background).
    auto mismatches = [&](int i, int cell) {
        int count = 0;
        for (int y = -13; y <= 13; ++y) {
            for (int x = 1; x < 20; ++x) {
                const eng::Color4B got = harness().pixelAt(Vec2(100 + 20 * i + x + 0.5f, 200 + y + 0.5f));
                bool explained = false;
                for (int dy = -1; dy <= 1 && !explained; ++dy)
                    for (int dx = -1; dx <= 1 && !explained; ++dx)
                        explained = near(got, cell < 0 ? background
                                                       : harness().pixelAt(Vec2(100 + 20 * cell + x + dx + 0.5f,
                                                                                400 + y + dy + 0.5f)));
                if (!explained) ++count;
            }
        }
        return count;
    };
    for (int i = 0; text[i]; ++i) {
        SCOPED_TRACE(::testing::Message() << "'" << text[i] << "'");
        const int cell = text[i] - '0';
        const bool inStrip = cell >= 0 && cell < 10;
        EXPECT_EQ(mismatches(i, inStrip ? cell : -1), 0);
        if (inStrip) {
            EXPECT_GT(mismatches(i, -1), 40) << "the glyph drew nothing";
            EXPECT_GT(mismatches(i, (cell + 1) % 10), 20) << "another cell would match as well";
        }
    }
}

// The game cuts the cells edge to edge, so a glyph that reached its cell's edge would show a
// sliver of itself beside its neighbours: every cell of every strip keeps its edge columns clear
// and carries its glyph inside them.
TEST_F(CDrawNumberTest, EveryStripKeepsEachGlyphInsideItsCell) {
    const int strips[] = {5150, 5151, 5152, 5153, 7413};
    for (int id : strips) {
        SCOPED_TRACE(id);
        eng::Sprite* strip = CCImageManager::shared()->GetCCSpriteById(id);
        ASSERT_NE(strip, nullptr);
        strip->setAnchorPoint(Vec2(0, 0));
        strip->setPosition(Vec2(100, 300));
        scene()->addChild(strip);
        harness().step();
        const eng::Color4B background = harness().pixelAt(Vec2(50.5f, 300.5f));
        const int width = static_cast<int>(strip->getContentSize().width);
        const int height = static_cast<int>(strip->getContentSize().height);
        ASSERT_EQ(width % 10, 0) << "cells of whole pixels";
        const int cell = width / 10;
        for (int k = 0; k < 10; ++k) {
            int ink = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < cell; ++x) {
                    const eng::Color4B got = harness().pixelAt(Vec2(100 + k * cell + x + 0.5f, 300 + y + 0.5f));
                    if (x == 0 || x == cell - 1) {
                        EXPECT_EQ(got, background) << "cell " << k << " column " << x << " row " << y;
                    } else if (!(got == background)) {
                        ++ink;
                    }
                }
            }
            EXPECT_GT(ink, 30) << "cell " << k << " is empty";
        }
        scene()->removeChild(strip);
    }
}

// The level strip starts at '1' and keeps '0' after '9', so "1234567890" redraws it exactly and
// levels such as 10 and 20 keep their second digit.
TEST_F(CDrawNumberTest, AStripFromOneShowsZeroInItsTenthCell) {
    eng::Sprite* strip = CCImageManager::shared()->GetCCSpriteById(IMG_DIGITS_FRIEND);
    ASSERT_NE(strip, nullptr);
    strip->setAnchorPoint(Vec2(0, 0.5f));
    strip->setPosition(Vec2(100, 400));
    scene()->addChild(strip);
    CDrawNumber* all = CDrawNumber::create("1234567890", IMG_DIGITS_FRIEND, 10, '1', CDrawNumber::ALIGN_LEFT);
    all->setPosition(Vec2(100, 200));
    scene()->addChild(all);
    harness().step();
    const eng::Size size = strip->getContentSize();
    int differ = 0;
    for (int y = -static_cast<int>(size.height) / 2; y < static_cast<int>(size.height) / 2; ++y)
        for (int x = 0; x < static_cast<int>(size.width); ++x)
            if (!(harness().pixelAt(Vec2(100 + x + 0.5f, 400 + y + 0.5f)) ==
                  harness().pixelAt(Vec2(100 + x + 0.5f, 200 + y + 0.5f))))
                ++differ;
    EXPECT_EQ(differ, 0);

    struct Case {
        const char* text;
        std::vector<uint32_t> cells;  // beyond the strip: a gap
    };
    const Case cases[] = {
        {"1", {0}}, {"9", {8}}, {"10", {0, 9}}, {"20", {1, 9}}, {"25", {1, 4}}, {"-1", {0xffffffffu - 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CDrawNumber* n = CDrawNumber::create(c.text, IMG_DIGITS_FRIEND, 10, '1', CDrawNumber::ALIGN_LEFT);
        std::vector<uint32_t> cells;
        for (const char* p = c.text; *p; ++p) cells.push_back(n->cellOf(static_cast<unsigned char>(*p)));
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(n->getChildrenCount(), std::strlen(c.text));
    }
    // A strip from '0' keeps its own order.
    CDrawNumber* counts = CDrawNumber::create("0", IMG_DIGITS_COUNT, 10, '0', CDrawNumber::ALIGN_LEFT);
    EXPECT_EQ(counts->cellOf('0'), 0u);
}

TEST_F(CDrawNumberTest, CountingShowsEachStepAndCallsTheHandlerOnce) {
    struct Case {
        int from, to;
        std::vector<int> shown;  // values shown, one per timer call, the last one with the handler call
    };
    const Case cases[] = {
        {88, 100, {88, 99, 100}},  // 12 left: a multiple of 3 above 10 jumps 10 more
        {3, 1, {3, 2, 1}},         // down by one
        {0, 130, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 111, 112, 123, 124, 125, 126, 127, 128, 129, 130}},
        {7, 7, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        CDrawNumber* n = CDrawNumber::create("", IMG_DIGITS_COUNT, 10, '0', CDrawNumber::ALIGN_LEFT);
        HandlerProbe* done = HandlerProbe::create();
        n->SetChange(c.from, c.to, 0.05f, done, static_cast<CDrawNumber::DoneHandler>(&HandlerProbe::nodeDone));
        std::vector<int> shown;
        while (n->isCounting() && shown.size() < 300) {
            const int before = n->getShownValue();
            n->MyOnTimer(0.05f);
            shown.push_back(before);
            EXPECT_EQ(n->getChildrenCount(), std::to_string(before).size());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(done->calls, 1);
        EXPECT_EQ(done->lastSender, n);
    }
}

}  // namespace
