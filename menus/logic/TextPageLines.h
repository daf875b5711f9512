#pragma once
// The lines of a text page: which text each line shows and how it is laid out. Line k shows text
// firstTextId + k; the help page leaves out lines 8 to 14 and sets its item lines 17 to 21
// narrower, indented, with an icon, and (18 to 21) in taller bands.
#include <cstdint>
#include <vector>

struct TextPageLine {
    struct Rgb {
        uint8_t r = 255, g = 255, b = 255;
        bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    };

    int index = 0;  // k, counted from 0 over all lines, shown or not
    unsigned textId = 0;
    float wrapWidth = 0;   // the label's wrapping width
    float x = 0;           // left edge in the page
    float bandFactor = 1;  // the band is this many times the label's height
    int iconId = 0;        // item icon left of the text; 0 for none
    float iconY = 0;       // the icon's bottom, relative to the label's bottom
    Rgb colour;
    bool centred = false;  // else left-aligned within the wrapping width
};

namespace TextPageLines {

constexpr int kHelpState = 9;
constexpr int kAboutState = 10;
constexpr float kWrapWidth = 526;
constexpr float kItemWrapWidth = 426;
constexpr float kItemIndent = 80;
constexpr float kIconOffsetX = -40;
constexpr TextPageLine::Rgb kGold{247, 223, 99};
constexpr TextPageLine::Rgb kPaleGold{251, 239, 179};
constexpr TextPageLine::Rgb kWhite{255, 255, 255};

// The lines shown, in order from the top; count lines are considered (negative: none).
std::vector<TextPageLine> lines(int state, int firstTextId, int count);

// Adds one band to a running height, truncated to a whole number as the page measures it.
int addBand(int height, float labelHeight, float bandFactor);

}  // namespace TextPageLines
