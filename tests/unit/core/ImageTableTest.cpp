#include <gtest/gtest.h>

#include <cstring>

#include "core/logic/FrameRectMath.h"
#include "core/logic/ImageTable.h"

namespace {

void put32(std::vector<uint8_t>& o, int32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
void putName(std::vector<uint8_t>& o, const std::string& s, size_t width) {
    std::vector<char> b(width, 0);
    std::memcpy(b.data(), s.data(), std::min(s.size(), width));
    o.insert(o.end(), b.begin(), b.end());
}

std::vector<uint8_t> table(std::vector<std::pair<int, std::string>> groups,
                           std::vector<std::tuple<int, int, std::string>> images) {
    std::vector<uint8_t> o;
    put32(o, int32_t(groups.size()));
    for (auto& g : groups) {
        put32(o, g.first);
        putName(o, g.second, 104);
    }
    put32(o, int32_t(images.size()));
    for (auto& i : images) {
        put32(o, std::get<0>(i));
        put32(o, std::get<1>(i));
        putName(o, std::get<2>(i), 100);
    }
    return o;
}

}  // namespace

TEST(ImageTable, FindsFirstAndLastAndNothingBetween) {
    auto bytes = table({{1, "ui"}, {4, "run"}}, {{5000, 1, "a.png"}, {5054, 1, "coin.png"}, {7445, 4, "panel.png"}});
    ImageTable t = parseImageTable(bytes.data(), bytes.size());
    ASSERT_EQ(t.groups.size(), 2u);
    ASSERT_EQ(t.images.size(), 3u);
    EXPECT_EQ(t.imageIndex(5000), 0);
    EXPECT_EQ(t.imageIndex(7445), 2);
    EXPECT_EQ(t.groupIndex(4), 1);
    for (int id : {4999, 5001, 7446, -1}) EXPECT_EQ(t.imageIndex(id), -1) << id;
    EXPECT_EQ(t.images[1].frameName, "coin.png");
}

TEST(ImageTable, BrokenTablesKeepWhatIsThere) {
    auto bytes = table({{1, "ui"}}, {{10, 1, "x"}, {11, 1, "y"}});
    // Claim more images than the file holds: keep the two that are there.
    std::vector<uint8_t> lying = bytes;
    lying[4 + 108] = 200;
    ImageTable t = parseImageTable(lying.data(), lying.size());
    EXPECT_EQ(t.images.size(), 2u);
    // A name without a terminator is read within its width.
    std::vector<uint8_t> unterminated = table({{1, std::string(104, 'n')}}, {});
    EXPECT_EQ(parseImageTable(unterminated.data(), unterminated.size()).groups[0].name.size(), 104u);
    // Unsorted and duplicate ids are sorted, the first of a duplicate kept.
    auto messy = table({{3, "c"}, {1, "a"}, {3, "dup"}}, {});
    ImageTable m = parseImageTable(messy.data(), messy.size());
    ASSERT_EQ(m.groups.size(), 2u);
    EXPECT_EQ(m.groups[1].name, "c");
    for (size_t cut = 0; cut < bytes.size(); ++cut) parseImageTable(bytes.data(), cut);
    std::vector<uint8_t> negative = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(parseImageTable(negative.data(), negative.size()).groups.empty());
}

struct CutCase {
    const char* what;
    FrameRect request, sheet;
    bool rotated;
    float ox, oy, w, h;
    FrameRect wantRect;
    float wantOx, wantOy;
};

TEST(FrameRectMath, CutsTable) {
    const CutCase cases[] = {
        // untrimmed, unrotated: (rx+qx, ry+qy, qw, qh), offset 0
        {"inside", {10, 5, 20, 10}, {100, 200, 64, 32}, false, 0, 0, 64, 32, {110, 205, 20, 10}, 0, 0},
        // trimmed 40x20 region centred in a 64x32 picture (margins 12 x 6): a request over the
        // left margin keeps only the visible part, shifted right inside the request
        {"margin", {0, 6, 20, 20}, {0, 0, 40, 20}, false, 0, 0, 64, 32, {0, 0, 8, 20}, 6, 0},
        // entirely outside the trimmed part: empty
        {"outside", {0, 0, 10, 5}, {0, 0, 40, 20}, false, 0, 0, 64, 32, {0, 0, 0, 0}, 0, 0},
    };
    for (const CutCase& c : cases) {
        FrameCut cut = cutFrameRect(c.request, c.sheet, c.rotated, c.ox, c.oy, c.w, c.h);
        EXPECT_FLOAT_EQ(cut.sheetRect.x, c.wantRect.x) << c.what;
        EXPECT_FLOAT_EQ(cut.sheetRect.y, c.wantRect.y) << c.what;
        EXPECT_FLOAT_EQ(cut.sheetRect.w, c.wantRect.w) << c.what;
        EXPECT_FLOAT_EQ(cut.sheetRect.h, c.wantRect.h) << c.what;
        EXPECT_FLOAT_EQ(cut.width, c.request.w) << c.what;
        EXPECT_FLOAT_EQ(cut.height, c.request.h) << c.what;
        if (std::string(c.what) != "outside") {
            EXPECT_FLOAT_EQ(cut.offsetX, c.wantOx) << c.what;
            EXPECT_FLOAT_EQ(cut.offsetY, c.wantOy) << c.what;
        }
    }
}

TEST(FrameRectMath, RotatedFrameSwapsTheSheetRectangle) {
    // A 64x32 untrimmed picture stored turned in the sheet at (100, 0).
    FrameCut cut = cutFrameRect({8, 4, 16, 8}, {100, 0, 64, 32}, true, 0, 0, 64, 32);
    // In the sheet the region is 32 wide and 64 high; picture (x, y) sits at (H - y, x).
    EXPECT_FLOAT_EQ(cut.sheetRect.w, 16);
    EXPECT_FLOAT_EQ(cut.sheetRect.h, 8);
    EXPECT_FLOAT_EQ(cut.sheetRect.x, 100 + (32 - 4 - 8));
    EXPECT_FLOAT_EQ(cut.sheetRect.y, 8);
    EXPECT_FLOAT_EQ(cut.offsetX, 0);
    EXPECT_FLOAT_EQ(cut.offsetY, 0);
}
