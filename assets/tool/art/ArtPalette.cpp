/*
 * Works with colours as four numbers from 0 to 1: packed 24-bit values are split into channels, a
 * colour can be made darker or lighter, and text is looked up first among the palette names and
 * then read as a hash code through that same splitting.
 */
#include "assets/tool/art/ArtPalette.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace art {

Rgba Rgba::shade(double f) const
{
    // Above 1 the excess moves the channel that share of the way to full: 0.5 at f = 1.2 gives 0.5
    // + 0.5 * 0.2 = 0.6.
    auto c = [f](double v) { return f <= 1.0 ? v * f : v + (1.0 - v) * (f - 1.0); };
    return {std::min(1.0, c(r)), std::min(1.0, c(g)), std::min(1.0, c(b)), a};
}

Rgba hex(unsigned rgb, double a)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

bool paletteColor(const std::string& name, Rgba& out)
{
    static const std::map<std::string, Rgba> named = {
        {"ink", pal::INK},
        {"white", pal::WHITE},
        {"cream", pal::CREAM},
        {"paper", pal::PAPER},
        {"wood", pal::WOOD},
        {"wooddark", pal::WOOD_DARK},
        {"gold", pal::GOLD},
        {"golddark", pal::GOLD_DARK},
        {"orange", pal::ORANGE},
        {"red", pal::RED},
        {"reddark", pal::RED_DARK},
        {"pink", pal::PINK},
        {"green", pal::GREEN},
        {"greendark", pal::GREEN_DARK},
        {"teal", pal::TEAL},
        {"blue", pal::BLUE},
        {"bluedark", pal::BLUE_DARK},
        {"sky", pal::SKY},
        {"purple", pal::PURPLE},
        {"purpledark", pal::PURPLE_DARK},
        {"grey", pal::GREY},
        {"greydark", pal::GREY_DARK},
        {"skin", pal::SKIN},
        {"fur", pal::FUR},
        {"pig", pal::PIG},
        {"bone", pal::BONE},
        {"black", pal::BLACK},
    };
    auto it = named.find(name);
    if (it != named.end()) {
        out = it->second;
        return true;
    }
    if (name.size() == 7 && name[0] == '#') {
        char* end = nullptr;
        unsigned long v = std::strtoul(name.c_str() + 1, &end, 16);
        // The parse stops at the first character that is no hex digit, so "#12x456" is refused
        // here and out keeps its old value.
        if (*end == '\0') {
            out = hex(static_cast<unsigned>(v));
            return true;
        }
    }
    return false;
}

}  // namespace art
