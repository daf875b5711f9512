// Text labels (measuring, wrapping, fonts, hostile text) and input through the harness.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "EngineScreenSupport.h"
#include "engine/Director.h"
#include "engine/FontCache.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/testing/TestHarness.h"

using namespace eng;
using namespace enginetest;

namespace {

constexpr const char* kSystemFont = "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91";  // not a file

// Each test gets its own scratch assets directory and a new harness. A font file is copied into
// that directory so the tests can name a font by path as well as by family.
class LabelTest : public ::testing::Test {
protected:
    // The order matters: copy_file does not create folders, so fonts is made first, and the font
    // is in place before the harness starts on that directory. The design size belongs to the
    // shared Director and outlives a test, so it is set again here before the harness is built.
    void SetUp() override {
        const std::string font = FontCache::shared().resolveFontFile("sans-serif");
        ASSERT_FALSE(font.empty());
        std::filesystem::create_directories(dir_.file("fonts"));
        std::filesystem::copy_file(font, dir_.file("fonts/Paint Boy.ttf"));
        eng::Director::shared().setDesignSize(kDesignSize);
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = dir_.path() + "/";
        harness_.reset(new eng::testing::TestHarness(settings));
        ASSERT_TRUE(harness_->ok());
    }
    // The harness goes first, while the scratch directory it was pointed at still exists.
    void TearDown() override { harness_.reset(); }

    fixtures::ScratchDir dir_;
    std::unique_ptr<eng::testing::TestHarness> harness_;
};

TEST_F(LabelTest, FontNamesResolve) {
    const std::string system = FontCache::shared().resolveFontFile(kSystemFont);
    EXPECT_FALSE(system.empty());
    EXPECT_TRUE(std::filesystem::exists(system));
    // A relative name resolves to the copy under the harness's assets directory, not to an
    // installed font.
    EXPECT_EQ(FontCache::shared().resolveFontFile("fonts/Paint Boy.ttf"), dir_.file("fonts/Paint Boy.ttf"));
    // a name given in another encoding (not UTF-8) still finds a font
    EXPECT_FALSE(FontCache::shared().resolveFontFile("\xce\xa2\xc8\xed\xd1\xc5\xba\xda").empty());
}

// Sizes depend on the font found on the machine, so the checks are loose bounds and ratios.
// Doubling the text or the font size should about double the measure; 1.8 leaves room for
// rounding.
TEST_F(LabelTest, MeasuredSizeFollowsTheText) {
    Label* one = Label::create("Hello", kSystemFont, 20);
    Label* two = Label::create("Hello Hello", kSystemFont, 20);
    Label* big = Label::create("Hello", kSystemFont, 40);
    Label* file = Label::create("Hello", "fonts/Paint Boy.ttf", 20);
    ASSERT_TRUE(one && two && big && file);
    EXPECT_GT(one->getContentSize().width, 20);
    EXPECT_GT(one->getContentSize().height, 15);
    EXPECT_LT(one->getContentSize().height, 40);
    EXPECT_GT(two->getContentSize().width, 1.8f * one->getContentSize().width);
    EXPECT_EQ(two->getContentSize().height, one->getContentSize().height);
    EXPECT_GT(big->getContentSize().height, 1.8f * one->getContentSize().height);
    EXPECT_EQ(file->getContentSize(), one->getContentSize());  // the same font under another name
    EXPECT_EQ(one->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

// A box height of 0 leaves the height to the text. The line count is a range because the wrap
// points move with the font's widths.
struct WrapCase {
    const char* text;
    Size box;
    int minLines, maxLines;
};

TEST_F(LabelTest, BoxesWrapAtWordsAndKeepTheirWidth) {
    // The height of one unwrapped line, used below as the unit for labels with a free height: the
    // four-line case must measure 4 * line, within half a point.
    const float line = Label::create("Hg", kSystemFont, 20)->getContentSize().height;
    const WrapCase cases[] = {
        {"short", {340, 0}, 1, 1},
        {"the quick brown fox jumps over the lazy dog again and again", {100, 0}, 4, 8},
        {"Supercalifragilisticexpialidocious", {60, 0}, 3, 12},  // one long word, cut at letters
        {"first\nsecond\n\nfourth", {340, 0}, 4, 4},
        {"a message that does not fit its box in one line", {342, 52}, 2, 3},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::create(c.text, kSystemFont, 20, c.box, TextHAlignment::LEFT);
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->getLineCount(), c.minLines);
        EXPECT_LE(label->getLineCount(), c.maxLines);
        // The width is the box's even when the text is narrower: "short" still reports 340.
        EXPECT_EQ(label->getContentSize().width, c.box.width);
        // A fixed height is reported as given, so the last case is 52 high whether it wraps to two
        // or three lines.
        if (c.box.height > 0) {
            EXPECT_EQ(label->getContentSize().height, c.box.height);
        } else {
            EXPECT_NEAR(label->getContentSize().height, line * label->getLineCount(), 0.5f);
        }
    }
}

// The samples are invalid bytes, a lead byte with nothing after it, an encoded surrogate, an
// embedded NUL, an empty string and a 3000-letter word with no place to break. Explicit lengths
// keep the NUL and what follows it in the std::string; a plain literal would end at "cut".
TEST_F(LabelTest, HostileTextDoesNotBreakIt) {
    const std::string texts[] = {
        std::string("abc\xff\xfe", 5),  std::string("\xc3", 1), std::string("\xed\xa0\x80 surrogate"),
        std::string("cut\0hidden", 10), std::string(),          std::string(3000, 'x'),
    };
    for (const std::string& text : texts) {
        Label* label = Label::create(text, kSystemFont, 20, Size(200, 0), TextHAlignment::CENTER);
        ASSERT_NE(label, nullptr);
        // The string comes back byte for byte, including what follows the NUL, although measuring
        // stops there, as the comparison of cut and plain shows.
        EXPECT_EQ(label->getString(), text);
    }
    Label* cut = Label::create(std::string("cut\0hidden", 10), kSystemFont, 20);
    Label* plain = Label::create("cut", kSystemFont, 20);
    EXPECT_EQ(cut->getContentSize(), plain->getContentSize());
    EXPECT_EQ(Label::create("", kSystemFont, 20)->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, TextIsDrawnInItsColourInsideItsBox) {
    Label* label = Label::create("MMMM", kSystemFont, 40);
    ASSERT_NE(label, nullptr);
    label->setColor(Color3B(255, 0, 0));
    // With the anchor at its bottom-left corner the label's box starts exactly at (100, 100),
    // which keeps the box test below simple.
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(100, 100));
    Scene* scene = Scene::create();
    scene->addChild(label);
    harness_->show(scene);
    const Size size = label->getContentSize();
    int red = 0, outside = 0;
    // The scan goes 10 points past the box on each side to catch glyphs that spill over. Nothing
    // else is in the scene, so a pixel with any colour in it must come from the label.
    for (int y = 90; y < 100 + size.height + 10; ++y) {
        for (int x = 90; x < 100 + size.width + 10; ++x) {
            const Color4B c = harness_->pixelAt(Vec2(x + 0.5f, y + 0.5f));
            const bool lit = c.r > 0 || c.g > 0 || c.b > 0;
            const bool inBox = x >= 100 && x < 100 + size.width && y >= 100 && y < 100 + size.height;
            if (lit && !inBox) ++outside;
            if (lit && inBox) {
                ++red;
                // Smoothed glyph edges may be darker red, but green and blue must stay at zero.
                EXPECT_EQ(c.g, 0);
                EXPECT_EQ(c.b, 0);
            }
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_EQ(outside, 0);
}

// Records what reaches a targeted touch handler and the keys.
class RecordingLayer : public Layer {
public:
    static RecordingLayer* create() {
        RecordingLayer* layer = new RecordingLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    // Returning true claims the touch; without that its moves and its end would not be delivered
    // here.
    bool touchBegan(Touch* t) override { return log("began", t); }
    void touchMoved(Touch* t) override { log("moved", t); }
    void touchEnded(Touch* t) override { log("ended", t); }
    void keyBackClicked() override { events.push_back("back"); }
    void keyMenuClicked() override { events.push_back("menu"); }

    std::vector<std::string> events;
    std::vector<Vec2> places;

private:
    // A touch adds one entry to both lists and a key adds only to events, so the two indices match
    // only until the first key.
    bool log(const char* what, Touch* t) {
        events.push_back(what);
        places.push_back(t->getLocation());
        return true;
    }
};

TEST_F(LabelTest, HarnessInputReachesHandlersInDesignPoints) {
    RecordingLayer* layer = RecordingLayer::create();
    ASSERT_NE(layer, nullptr);
    Scene* scene = Scene::create();
    scene->addChild(layer);
    harness_->show(scene);
    harness_->tap(Vec2(10, 20));
    harness_->swipe(Vec2(100, 100), Vec2(200, 130), 4);
    harness_->keyBack();
    harness_->keyMenu();
    const std::vector<std::string> want = {"began", "ended", "began", "moved", "moved",
                                           "moved", "moved", "ended", "back",  "menu"};
    EXPECT_EQ(layer->events, want);
    // The tap gives two places and the swipe six: its start, four moves and its end. Index 4 is
    // therefore the second move, and (100,100) to (200,130) in four steps puts it at (150,115).
    ASSERT_EQ(layer->places.size(), 8u);
    EXPECT_EQ(layer->places[0], Vec2(10, 20));
    EXPECT_EQ(layer->places[4], Vec2(150, 115));  // halfway through the swipe
    EXPECT_EQ(layer->places[7], Vec2(200, 130));
    EXPECT_GE(harness_->framesRun(), 5);
}

}  // namespace
