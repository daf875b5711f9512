// A picture held once: the decoded pixels of a file go once the renderer has its copy, come back
// from the file when a new renderer needs them, and can still be read pixel by pixel; pixels made
// in memory, which no file gives back, stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "EngineScreenSupport.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/testing/TestHarness.h"

using namespace eng;
using namespace enginetest;

namespace {

// 20 x 10: red, green over blue, white (top-left origin).
constexpr int kPicW = 20, kPicH = 10;
Color4B picture(int x, int y) {
    if (y < kPicH / 2) return x < kPicW / 2 ? kRed : kGreen;
    return x < kPicW / 2 ? kBlue : kWhite;
}

// One pixel of each quarter, away from the edges.
const struct { int x, y; } kProbes[] = {{2, 1}, {17, 3}, {4, 8}, {15, 6}};

// Keeps a texture past the caches and the harnesses of one test.
struct Held {
    explicit Held(Texture* t) : texture(t) {
        if (texture) texture->retain();
    }
    ~Held() {
        if (texture) texture->release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Texture* texture;
};

class TextureLife : public ::testing::Test {
protected:
    void SetUp() override {
        writePicture(dir_, "pic.png", kPicW, kPicH, picture);
        eng::Director::shared().setDesignSize(kDesignSize);
        startHarness();
    }
    void TearDown() override { harness_.reset(); }

    // A new harness, and with it a new renderer: the old one and its device copies are gone.
    void startHarness() {
        harness_.reset();
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = dir_.path() + "/";
        harness_ = std::make_unique<eng::testing::TestHarness>(settings);
        ASSERT_TRUE(harness_->ok());
    }

    // Draws the texture alone, its bottom-left corner at (100,100), four times as large.
    void show(Texture* texture) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(Vec2(100, 100));
        sprite->setScale(4);
        Scene* scene = Scene::create();
        scene->addChild(sprite);
        harness_->show(scene);
    }

    // The picture stands on screen where show() put it.
    void expectDrawn(const char* when) {
        for (const auto& p : kProbes) {
            const Vec2 at(100 + 4 * (p.x + 0.5f), 100 + 4 * (kPicH - p.y - 0.5f));
            EXPECT_COLOUR(harness_->pixelAt(at), picture(p.x, p.y)) << when << " at " << p.x << "," << p.y;
        }
    }
    static void expectPixels(Texture* texture, const char* when) {
        for (const auto& p : kProbes)
            EXPECT_COLOUR(texture->pixelAt(p.x, p.y), picture(p.x, p.y)) << when << " at " << p.x << "," << p.y;
    }

    fixtures::ScratchDir dir_;
    std::unique_ptr<eng::testing::TestHarness> harness_;
};

TEST_F(TextureLife, APictureFromAFileIsHeldOnlyByTheRendererAndComesBackForTheNextOne) {
    Held held(TextureCache::shared().addImage("pic.png"));
    Texture* texture = held.texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->holdsPixels());  // up to the renderer as it loaded, before any draw

    show(texture);
    expectDrawn("first renderer");
    EXPECT_FALSE(texture->holdsPixels());
    expectPixels(texture, "read back from the renderer");
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->pixelAt(kPicW, 0).a, 0);  // outside
    harness_->step();
    expectDrawn("after reading it back");

    startHarness();
    ASSERT_FALSE(HasFatalFailure());
    expectPixels(texture, "between renderers, from the file");
    show(texture);
    expectDrawn("second renderer");
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->getPixelsWide(), kPicW);
    EXPECT_EQ(texture->getPixelsHigh(), kPicH);
}

TEST_F(TextureLife, PixelsMadeInMemoryStayAndDrawUnderTheNextRenderer) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kPicH; ++y)
        for (int x = 0; x < kPicW; ++x) {
            const Color4B c = picture(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    Held held(Texture::createWithPixels(rgba.data(), kPicW, kPicH));
    ASSERT_NE(held.texture, nullptr);
    show(held.texture);
    expectDrawn("first renderer");
    EXPECT_TRUE(held.texture->holdsPixels());

    startHarness();
    ASSERT_FALSE(HasFatalFailure());
    show(held.texture);
    expectDrawn("second renderer");
    expectPixels(held.texture, "in memory");
}

TEST_F(TextureLife, APictureWhoseFileWentAwayDrawsNothingUnderTheNextRenderer) {
    Held held(TextureCache::shared().addImage("pic.png"));
    ASSERT_NE(held.texture, nullptr);
    show(held.texture);
    expectDrawn("first renderer");

    startHarness();
    ASSERT_FALSE(HasFatalFailure());
    std::filesystem::remove(dir_.file("pic.png"));
    show(held.texture);
    EXPECT_COLOUR(harness_->pixelAt(Vec2(110, 110)), kBlack);
    EXPECT_FALSE(held.texture->holdsPixels());
    EXPECT_EQ(held.texture->pixelAt(2, 1).a, 0);
}

}  // namespace
