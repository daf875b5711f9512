/*
 * Builds the reward line in two passes: the first makes the row's labels and sums their widths,
 * the second sets them end to end in a node that is scaled and placed as one.
 */
#include "online/RewardLine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "online/VsScreenParts.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

namespace {
const eng::Color3B kRowColour(255, 246, 0);
}

eng::Layer* RewardLine::create(const RewardWords::Reward& reward, float windowWidth, eng::Color3B titleColour) {
    const float w = windowWidth;
    eng::Layer* line = eng::Layer::create();
    if (!line) return nullptr;
    line->setPosition(0, 0);
    VsScreenParts::place(line,
                         VsScreenParts::sizedLabel(PanelParts::text(RewardWords::TXT_TITLE), kSize, titleColour, w / 2),
                         eng::Vec2(w / 2, kTitleY), 0);

    std::vector<eng::Label*> pieces;
    float width = 0;
    for (const RewardWords::Piece& piece : RewardWords::line(reward)) {
        // The words carry their own spaces; a number is set off from the word before it.
        const std::string text = piece.text ? PanelParts::text(piece.text) : " " + PanelParts::number(piece.number);
        eng::Label* label = eng::Label::create(text, UiStyle::kFont, kSize);
        // A label that cannot be made is skipped and adds no width, so the others close up.
        if (!label) continue;
        label->setColor(kRowColour);
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        pieces.push_back(label);
        width += label->getContentSize().width;
    }
    eng::Node* row = eng::Node::create();
    if (!row) return line;
    const float room = w - kRowLeftLimit - kRowRightLimit;
    const float scale = width > room ? room / width : 1.0f;
    // In a window 800 wide, a row of 500 would start at 340 but moves to 280 to end at 780; a row
    // of 700 is scaled to 650 and starts at 130.
    const float start = std::max(kRowLeftLimit, std::min(w / 2 - kRowStart, w - kRowRightLimit - width * scale));
    float x = 0;
    for (eng::Label* label : pieces) {
        // Offsets stay unscaled because the row's own scale shrinks gaps and labels together.
        VsScreenParts::place(row, label, eng::Vec2(x, 0), 0);
        x += label->getContentSize().width;
    }
    row->setScale(scale);
    VsScreenParts::place(line, row, eng::Vec2(start, kRowY), 0);
    return line;
}
