// Every question reads in one type: read from the drawn window, the questions drawn as pictures
// match the same words set as the panels set their texts, and the words of each question stand
// centred on its panel, each line of a question that wraps too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ToolkitScreen.h"
#include "engine/Scale9Sprite.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

using namespace toolkittest;

namespace {

// A line of words on the panel, as drawn.
struct InkLine {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    int pixels = 0;  // of ink
    float centreX() const { return (minX + maxX) / 2; }
    float height() const { return maxY - minY + 1; }
    // How much of the box the ink covers: a bold type covers more.
    float weight() const { return float(pixels) / ((maxX - minX + 1) * height()); }
};

class DialogTypeTest : public ToolkitScreen {
protected:
    // The lines of dark ink inside a panel's inner rectangle, as drawn, top line first.
    std::vector<InkLine> inkLines(const eng::Scale9Sprite* panel) {
        const eng::Rect box = panel->boundingBox();
        const float m = PanelParts::kInnerMargin;
        std::vector<InkLine> lines;
        bool inLine = false;
        for (float y = std::floor(box.maxY() - m) - 0.5f; y > box.minY() + m; y -= 1) {
            InkLine row;
            for (float x = std::ceil(box.minX() + m) + 0.5f; x < box.maxX() - m; x += 1) {
                const eng::Color4B c = harness().pixelAt({x, y});
                if (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b >= 110) continue;
                row.minX = std::min(row.minX, x), row.maxX = std::max(row.maxX, x);
                ++row.pixels;
            }
            if (row.pixels == 0) {
                inLine = false;
                continue;
            }
            if (!inLine) lines.emplace_back(), inLine = true;
            InkLine& l = lines.back();
            l.minX = std::min(l.minX, row.minX), l.maxX = std::max(l.maxX, row.maxX);
            l.minY = std::min(l.minY, y), l.maxY = std::max(l.maxY, y);
            l.pixels += row.pixels;
        }
        return lines;
    }
    // A question of the kind alone on the window: its lines and the panel's middle.
    std::vector<InkLine> question(int kind, int value, float& middle) {
        scene_ = eng::Scene::create();
        DialogLayer* dialog = DialogLayer::create(nullptr, nullptr, kind, value);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {};
        scene_->addChild(dialog);
        harness().show(scene_);
        harness().step();
        const eng::Scale9Sprite* panel = all<eng::Scale9Sprite>(dialog).at(0);
        middle = panel->boundingBox().midX();
        return inkLines(panel);
    }
    // The words set as the panels set their texts, on a panel of the same size at the same place.
    std::vector<InkLine> asText(const std::string& words) {
        scene_ = eng::Scene::create();
        eng::Scale9Sprite* panel = PanelParts::frame(eng::Size(390, 98));
        eng::Label* label = PanelParts::label(words, UiStyle::kInk);
        EXPECT_TRUE(panel && label);
        if (!panel || !label) return {};
        panel->setPosition(400, 240);
        label->setPosition(400, 240);
        scene_->addChild(panel);
        scene_->addChild(label);
        harness().show(scene_);
        harness().step();
        return inkLines(panel);
    }
};

// The two questions drawn as pictures read as the same words set as text would: the same height,
// width and weight of ink.
TEST_F(DialogTypeTest, QuestionsDrawnAsPicturesMatchTheTextType) {
    const struct {
        int kind;
        const char* words;
    } cases[] = {{DLG_EXIT_GAME, "Leave the game?"}, {DLG_QUIT_RUN, "Quit this run?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
        float middle = 0;
        const std::vector<InkLine> drawn = question(c.kind, 0, middle);
        const std::vector<InkLine> set = asText(c.words);
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_EQ(set.size(), 1u);
        EXPECT_NEAR(drawn[0].height(), set[0].height(), 2);
        EXPECT_NEAR(drawn[0].maxX - drawn[0].minX, set[0].maxX - set[0].minX, 0.05f * (set[0].maxX - set[0].minX));
        EXPECT_NEAR(drawn[0].weight(), set[0].weight(), 0.2f * set[0].weight());
    }
}

TEST_F(DialogTypeTest, OneLineQuestionsStandCentred) {
    for (int kind : {DLG_EXIT_GAME, DLG_QUIT_RUN, DLG_DELETE_FRIEND}) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        float middle = 0;
        const std::vector<InkLine> lines = question(kind, 0, middle);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0].centreX(), middle, 2);
    }
}

TEST_F(DialogTypeTest, EveryLineOfTheExchangeQuestionsIsCentred) {
    int asked = 0;
    for (int value = 0; value < 20; ++value) {
        if (text(1061 + unsigned(value)).empty()) continue;
        SCOPED_TRACE(::testing::Message() << "value " << value);
        float middle = 0;
        const std::vector<InkLine> lines = question(DLG_EXCHANGE, value, middle);
        ASSERT_FALSE(lines.empty());
        for (const InkLine& l : lines) EXPECT_NEAR(l.centreX(), middle, 3);
        ++asked;
    }
    EXPECT_GE(asked, 4);
}

}  // namespace
