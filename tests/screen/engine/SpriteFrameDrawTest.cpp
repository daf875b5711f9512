// Sprites from a sheet: plain, trimmed and rotated frames, mirroring, and the caches around them.
#include <gtest/gtest.h>

#include "EngineScreenSupport.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/TestHarness.h"

using namespace eng;
using namespace enginetest;

namespace {

// The test picture, 20 x 10: red, green over blue, white (top-left origin).
constexpr int kPicW = 20;
// The sides differ, so a turn that swapped them would show, and the four colours differ, so
// mirroring on either axis shows as well.
constexpr int kPicH = 10;
// y counts down from the top: (0,0) is red, (19,0) green, (0,9) blue and (19,9) white.
Color4B picture(int x, int y) {
    if (y < kPicH / 2) return x < kPicW / 2 ? kRed : kGreen;
    return x < kPicW / 2 ? kBlue : kWhite;
}

// Sheet, 64 x 64: the picture plain at (0,0) and (30,0); stored turned clockwise (10 wide,
// 20 high) at (0,20) and (30,20): region pixel (i, j) holds picture pixel (j, 9 - i).
Color4B sheetPixel(int x, int y) {
    // The four regions leave at least ten clear pixels between them, so a frame read with the
    // wrong origin or with its sides swapped picks up clear pixels or wrong colours.
    auto inPlain = [&](int ox, int oy) { return x >= ox && x < ox + kPicW && y >= oy && y < oy + kPicH; };
    auto inTurned = [&](int ox, int oy) { return x >= ox && x < ox + kPicH && y >= oy && y < oy + kPicW; };
    if (inPlain(0, 0)) return picture(x, y);
    if (inPlain(30, 0)) return picture(x - 30, y);
    // Turning clockwise takes the picture's top-left corner to the region's top-right: sheet pixel
    // (9,20) holds picture(0,0), red, and (0,20) holds picture(0,9), blue.
    if (inTurned(0, 20)) return picture(y - 20, kPicH - 1 - x);
    if (inTurned(30, 20)) return picture(y - 20, kPicH - 1 - (x - 30));
    return kClear;
}

// Builds one entry of the sheet's frames dictionary. The strings go in unescaped, so they must
// hold no XML special characters.
std::string frameEntry(const char* name, const char* frame, const char* offset, bool rotated, const char* colourRect,
                       const char* sourceSize) {
    // The first operand has to be a std::string, since two C strings cannot be joined with +.
    return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + frame +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + "<key>sourceColorRect</key><string>" + colourRect +
           "</string><key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

// Rotated entries give their frame size as it is before turning: rot.png says {20,10} although its
// region in the sheet is 10 wide and 20 high.
std::string sheetPlist() {
    // An offset runs from the centre of the untrimmed size to the centre of the trimmed picture, y
    // up. For trim.png the picture's centre is (8+10, 3+5) = (18,8) from the top-left and the full
    // centre is (15,10), which gives {3,2}. outside.png reaches 60+20 = 80, past the 64-pixel
    // sheet.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frameEntry("plain.png", "{{0,0},{20,10}}", "{0,0}", false, "{{0,0},{20,10}}", "{20,10}") +
           frameEntry("rot.png", "{{0,20},{20,10}}", "{0,0}", true, "{{0,0},{20,10}}", "{20,10}") +
           frameEntry("trim.png", "{{30,0},{20,10}}", "{3,2}", false, "{{8,3},{20,10}}", "{30,20}") +
           frameEntry("rottrim.png", "{{30,20},{20,10}}", "{3,2}", true, "{{8,3},{20,10}}", "{30,20}") +
           frameEntry("empty.png", "{{0,0},{0,0}}", "{0,0}", false, "{{0,0},{0,0}}", "{12,12}") +
           frameEntry("outside.png", "{{60,60},{20,10}}", "{0,0}", false, "{{0,0},{20,10}}", "{20,10}") +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>sheet.png</string><key>size</key><string>{64,64}</string>"
           "</dict></dict></plist>\n";
}

// Gives each test a fresh folder with the sheet and its plist, a running harness and the sheet's
// frames already in the shared cache.
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        writePicture(dir_, "sheet.png", 64, 64, sheetPixel);
        // A failed ASSERT here ends SetUp and gtest skips the test body, so the tests can rely on
        // the files and on harness_.
        ASSERT_TRUE(dir_.write("sheet.plist", sheetPlist()));
        // Cut off inside an open string element, so it cannot parse as XML.
        ASSERT_TRUE(dir_.write("broken.plist", "<plist><dict><key>frames</key><string>"));
        eng::Director::shared().setDesignSize(kDesignSize);
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = dir_.path() + "/";
        harness_.reset(new eng::testing::TestHarness(settings));
        ASSERT_TRUE(harness_->ok());
        // Comes last because it needs the files on disk.
        SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    }
    // Runs before the members are destroyed, so the harness goes while its assets folder still
    // exists.
    void TearDown() override { harness_.reset(); }

    // Shows the sprite alone, anchored at its bottom-left corner at (100,100), four times as large.
    void showAlone(Sprite* sprite) {
        // With this anchor the position is the corner of the untrimmed rectangle, and scale 4
        // makes each picture pixel a 4 x 4 block whose centre at() returns.
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(Vec2(100, 100));
        sprite->setScale(4);
        Scene* scene = Scene::create();
        scene->addChild(sprite);
        harness_->show(scene);
    }
    // The design point at the centre of pixel (px, py) of the untrimmed picture of height h.
    static Vec2 at(int px, int py, int h) { return Vec2(100 + 4 * (px + 0.5f), 100 + 4 * (h - py - 0.5f)); }

    fixtures::ScratchDir dir_;
    std::unique_ptr<eng::testing::TestHarness> harness_;
};

// One frame with its mirroring. Positions and sizes are in picture pixels with y down, as the
// upright picture has them, also for frames stored turned.
struct FrameCase {
    const char* frame;
    int colourX, colourY;  // where the picture sits in the untrimmed size
    int sourceW, sourceH;
    bool flipX, flipY;
};

// The trimmed picture sits off centre, so mirroring must move it as well as reverse it: flipX
// takes trim.png from columns 8..27 to 2..21, and flipY takes rottrim.png from rows 3..12 to
// 7..16.
const FrameCase kFrameCases[] = {
    {"plain.png", 0, 0, 20, 10, false, false}, {"rot.png", 0, 0, 20, 10, false, false},
    {"trim.png", 8, 3, 30, 20, false, false},  {"rottrim.png", 8, 3, 30, 20, false, false},
    {"trim.png", 8, 3, 30, 20, true, false},   {"rottrim.png", 8, 3, 30, 20, false, true},
    {"rot.png", 0, 0, 20, 10, true, true},
};

TEST_F(SheetTest, FramesDrawEveryPixelInPlace) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(std::string(c.frame) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : ""));
        Sprite* sprite = Sprite::createWithSpriteFrameName(c.frame);
        ASSERT_NE(sprite, nullptr);
        // The content size is the untrimmed one, 30 x 20 for trim.png, not the 20 x 10 stored in
        // the sheet.
        EXPECT_EQ(sprite->getContentSize(), Size(c.sourceW, c.sourceH));
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        showAlone(sprite);
        // what the unmirrored picture has at the mirrored place
        auto expected = [&](int px, int py) {
            // For trim.png with flipX, px = 2 gives sx = 30-1-2 = 27 and lx = 27-8 = 19, the
            // picture's last column.
            const int sx = c.flipX ? c.sourceW - 1 - px : px;
            const int sy = c.flipY ? c.sourceH - 1 - py : py;
            const int lx = sx - c.colourX, ly = sy - c.colourY;
            const bool inside = lx >= 0 && lx < kPicW && ly >= 0 && ly < kPicH;
            // The trimmed border draws nothing, so the black background is expected there.
            return inside ? picture(lx, ly) : kBlack;
        };
        // Every picture pixel whose neighbours share its colour (the software rasteriser may
        // sample half a texel off along colour edges of turned regions).
        int wrong = 0;
        for (int py = 0; py < c.sourceH; ++py) {
            for (int px = 0; px < c.sourceW; ++px) {
                const Color4B want = expected(px, py);
                bool interior = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        // Neighbours beyond the untrimmed rectangle don't count, so its outermost
                        // pixels are still checked. For plain.png only columns 9 and 10 and rows 4
                        // and 5 drop out, leaving 18 x 8 = 144 pixels.
                        if (nx >= 0 && ny >= 0 && nx < c.sourceW && ny < c.sourceH && !(expected(nx, ny) == want))
                            interior = false;
                    }
                if (!interior) continue;
                // at() turns y over: pixel (0,0) of a picture 10 high is read at (102,138).
                const Color4B got = harness_->pixelAt(at(px, py, c.sourceH));
                // wrong goes up on every mismatch, but only the first is described; the total
                // shows in the check after the loops.
                if (!near(got, want) && wrong++ == 0) {
                    ADD_FAILURE() << "picture pixel (" << px << "," << py << "): got " << describe(got) << " want "
                                  << describe(want);
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        // nothing is drawn outside the untrimmed rectangle
        EXPECT_COLOUR(harness_->pixelAt(Vec2(98, 98)), kBlack);
        // Two points out is half a picture pixel at this scale, close enough to catch an extra row
        // or column at the corner.
        EXPECT_COLOUR(harness_->pixelAt(Vec2(100 + 4 * c.sourceW + 2, 100 + 4 * c.sourceH + 2)), kBlack);
    }
}

TEST_F(SheetTest, EmptyFrameDrawsNothingButKeepsItsSize) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("empty.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(12, 12));
    showAlone(sprite);
    // The size of 12 at scale 4 spans 100..148, so this grid covers the whole rectangle and a
    // margin around it.
    for (int y = 96; y < 160; y += 4)
        for (int x = 96; x < 160; x += 4) EXPECT_COLOUR(harness_->pixelAt(Vec2(x, y)), kBlack);
}

TEST_F(SheetTest, MissingOrBrokenPicturesGiveNull) {
    EXPECT_EQ(Sprite::create("no-such-picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("no-such-picture.png", 29), nullptr);
    SpriteFrameCache::shared().addSpriteFramesWithFile("no-such-sheet.plist");
    SpriteFrameCache::shared().addSpriteFramesWithFile("broken.plist");
    // a frame whose region lies outside the texture is not made
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("outside.png"), nullptr);
    // The failed loads above leave the frames added in SetUp untouched.
    EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName("plain.png"), nullptr);
}

TEST_F(SheetTest, SheetFramesSpritesAndBatchesShareOneTexture) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName("rot.png");
    ASSERT_NE(frame, nullptr);
    Sprite* plain = Sprite::create("sheet.png");
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 29);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(plain->getTexture(), frame->getTexture());
    EXPECT_EQ(batch->getTexture(), frame->getTexture());
    EXPECT_EQ(plain->getContentSize(), Size(64, 64));
    // Asking by full path instead of by asset name must find the same cached texture, not load a
    // second one.
    EXPECT_EQ(TextureCache::shared().addImage(dir_.file("sheet.png")), frame->getTexture());
}

TEST_F(SheetTest, AddingASheetAgainKeepsItsFrames) {
    SpriteFrame* before = SpriteFrameCache::shared().spriteFrameByName("trim.png");
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("trim.png"), before);
}

TEST_F(SheetTest, UnusedFramesAndTexturesGoAndComeBack) {
    Sprite* kept = Sprite::createWithSpriteFrameName("plain.png");
    ASSERT_NE(kept, nullptr);
    // The test's own reference keeps the sprite, and through it the frame and its texture, alive
    // past the end of the frame.
    kept->retain();
    harness_->step(1);  // what was made this frame is released at its end
    // Frames go before textures, because a frame holds its texture and would keep it counted as
    // used.
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
    EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName("plain.png"), nullptr);  // in use
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("rot.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().count(), 1u);  // the sheet, held by the used frame
    // the sheet loads again on the next add, and the frame in use is kept as it is
    SpriteFrame* inUse = SpriteFrameCache::shared().spriteFrameByName("plain.png");
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName("rot.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("plain.png"), inUse);
    // Balances the retain() above, while the harness is still running.
    kept->release();
}

TEST_F(SheetTest, BatchNodeDrawsItsSprites) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 29);
    ASSERT_NE(batch, nullptr);
    Sprite* a = Sprite::createWithSpriteFrameName("plain.png");
    Sprite* b = Sprite::createWithSpriteFrameName("rot.png");
    // At its own size around a centre anchor, this sprite spans 190..210 by 195..205, so the probe
    // at (195,202) lies 5 in and 3 down from its top-left corner.
    a->setPosition(Vec2(200, 200));
    b->setPosition(Vec2(400, 200));
    batch->addChild(a);
    batch->addChild(b);
    Scene* scene = Scene::create();
    scene->addChild(batch);
    harness_->show(scene);
    // centre anchors: red is up and to the left of each position
    EXPECT_COLOUR(harness_->pixelAt(Vec2(195, 202)), kRed);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(395, 202)), kRed);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(405, 197)), kWhite);
}

}  // namespace
