/*
 * Builds the line list of a text page. lines() gives each line the shared width and white colour,
 * then the styling function of the help or about state overrides colour, alignment and, for help
 * items, the layout. Pages in other states keep plain left-aligned lines.
 */
#include "menus/logic/TextPageLines.h"

#include <algorithm>
#include <initializer_list>

#include "core/logic/ImageIds.h"

namespace {

using Rgb = TextPageLine::Rgb;

constexpr int kHiddenFirst = 8;  // help lines 8..14 are left out
constexpr int kHiddenLast = 14;
constexpr int kItemFirst = 17;  // help lines 17..21 carry an item icon
constexpr int kItemLast = 21;
constexpr int kTallFirst = 18;  // help lines 18..21 sit in 1.5-line bands
constexpr float kTallBand = 1.5f;
constexpr int kLoweredIconLine = 20;
constexpr float kLoweredIconY = -10;

struct ItemIcon {
    int line;
    int icon;
};
constexpr ItemIcon kItemIcons[] = {
    {17, IMG_ITEM_DOUBLE_GOLD}, {18, IMG_ITEM_GOURD}, {19, IMG_ITEM_HALO}, {20, IMG_ITEM_SHIELD}, {21, IMG_ITEM_CLOUD}};

bool in(int k, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), k) != set.end(); }

void styleHelp(TextPageLine& line) {
    const int k = line.index;
    // Headings are gold and centred; the second set is centred but stays white.
    if (in(k, {0, 2, 6, 15, 22})) {
        line.colour = TextPageLines::kGold;
        line.centred = true;
    } else if (in(k, {3, 4, 5})) {
        line.centred = true;
    }
    // None of these lines is in the sets above, so item lines stay white and left-aligned.
    if (k >= kItemFirst && k <= kItemLast) {
        line.wrapWidth = TextPageLines::kItemWrapWidth;
        line.x = TextPageLines::kItemIndent;
        for (const ItemIcon& icon : kItemIcons)
            if (icon.line == k) line.iconId = icon.icon;
        if (k == kLoweredIconLine) line.iconY = kLoweredIconY;
        if (k >= kTallFirst) line.bandFactor = kTallBand;
    }
}

void styleAbout(TextPageLine& line) {
    const int k = line.index;
    if (in(k, {0, 2, 4, 6, 8, 10, 11, 13, 16, 19})) {
        line.colour = TextPageLines::kGold;
        line.centred = true;
    } else if (in(k, {1, 3, 5, 7})) {
        line.centred = true;
    } else if (in(k, {12, 14, 15, 17, 18, 20})) {
        line.colour = TextPageLines::kPaleGold;
        line.centred = true;
    }
    // line 9 and any further line: white, left
}

}  // namespace

std::vector<TextPageLine> TextPageLines::lines(int state, int firstTextId, int count) {
    std::vector<TextPageLine> out;
    const bool help = state == kHelpState;
    for (int k = 0; k < count; ++k) {
        if (help && k >= kHiddenFirst && k <= kHiddenLast) continue;
        TextPageLine line;
        line.index = k;
        line.textId = static_cast<unsigned>(firstTextId + k);
        line.wrapWidth = kWrapWidth;
        line.colour = kWhite;
        if (help) styleHelp(line);
        else if (state == kAboutState)
            styleAbout(line);
        out.push_back(line);
    }
    return out;
}

// The fraction is dropped at every band: height 10 with a label of 20.5 and factor 1.5 gives
// 40.75, kept as 40.
int TextPageLines::addBand(int height, float labelHeight, float bandFactor) {
    return static_cast<int>(static_cast<float>(height) + labelHeight * bandFactor);
}
