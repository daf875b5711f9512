#pragma once
#include <string>

// The one palette every picture is drawn in.
namespace art {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    Rgba shade(double f) const;  // f < 1 darker, f > 1 lighter
    Rgba alpha(double na) const { return {r, g, b, na}; }
};

Rgba hex(unsigned rgb, double a = 1.0);

// A palette colour by name ("gold", "red", ...) or "#rrggbb"; false when unknown.
bool paletteColor(const std::string& name, Rgba& out);

namespace pal {
const Rgba INK = hex(0x3b2414);  // outlines
const Rgba WHITE = hex(0xfffaf0);
const Rgba CREAM = hex(0xfff1c9);
const Rgba PAPER = hex(0xf6dfa6);
const Rgba WOOD = hex(0xb8723a);
const Rgba WOOD_DARK = hex(0x7a4422);
const Rgba GOLD = hex(0xffc93c);
const Rgba GOLD_DARK = hex(0xd88c12);
const Rgba ORANGE = hex(0xf58a2c);
const Rgba RED = hex(0xe04a3a);
const Rgba RED_DARK = hex(0xa8281f);
const Rgba PINK = hex(0xf7a6b0);
const Rgba GREEN = hex(0x6cc24a);
const Rgba GREEN_DARK = hex(0x3b8a2e);
const Rgba TEAL = hex(0x3cc0b4);
const Rgba BLUE = hex(0x4a9be8);
const Rgba BLUE_DARK = hex(0x2a5fa8);
const Rgba SKY = hex(0x9fd8f5);
const Rgba PURPLE = hex(0x9a62d0);
const Rgba PURPLE_DARK = hex(0x5e3590);
const Rgba GREY = hex(0x9a9a9a);
const Rgba GREY_DARK = hex(0x5c5c5c);
const Rgba SKIN = hex(0xffd9a8);
const Rgba FUR = hex(0xc98a4b);
const Rgba FUR_DARK = hex(0x8d5a2b);
const Rgba PIG = hex(0xffb6c1);
const Rgba PIG_DARK = hex(0xe07f94);
const Rgba BONE = hex(0xf2f0e6);
const Rgba BONE_SHADE = hex(0xbdb8a6);
const Rgba BLACK = hex(0x1e1a18);
}  // namespace pal

}  // namespace art
