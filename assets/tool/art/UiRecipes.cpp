// Panels, buttons, words, digit strips and other interface pieces.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/tool/art/RecipeBook.h"

namespace art {

namespace {

constexpr int DIGIT_CELLS = 10;

// panel BODY RIM [WORDS]: words, when given, stand small in the middle in the rim's colour.
bool panel(ArtCanvas& c, const RecipeArgs& a)
{
    const Rgba rim = a.color(1, pal::WOOD);
    c.panel(0, 0, c.width(), c.height(), a.color(0, pal::CREAM), rim);
    const std::string words = a.str(2);
    if (!words.empty())
        c.text(words, c.width() / 2.0, c.height() / 2.0, c.height() * 0.36, rim.shade(0.8), Rgba{0, 0, 0, 0},
               c.width() * 0.28);
    return true;
}

// A face with optional words: the words are drawn by the picture itself.
bool button(ArtCanvas& c, const RecipeArgs& a)
{
    const Rgba body = a.color(0, pal::ORANGE);
    c.buttonFace(0, 0, c.width(), c.height(), body);
    const std::string words = a.str(1);
    if (!words.empty()) {
        const double h = c.height() - 6;
        c.text(words, c.width() / 2.0, h / 2.0 + 1, h * 0.46, a.color(2, pal::WHITE), pal::INK, c.width() - 16);
    }
    return true;
}

bool roundButton(ArtCanvas& c, const RecipeArgs& a)
{
    const double r = std::min(c.width(), c.height()) / 2.0 - 2;
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    const Rgba body = a.color(0, pal::ORANGE);
    c.circle(cx, cy + 2, r - 0.5, body.shade(0.6));
    c.circle(cx, cy, r - 2, body, &pal::INK, 3);
    c.ellipse(cx, cy - r * 0.45, r * 0.6, r * 0.3, hex(0xffffff, 0.3));
    const std::string inner = a.str(1);
    if (!inner.empty() && !drawIcon(c, inner, cx - r * 0.55, cy - r * 0.55, r * 1.1))
        c.text(inner, cx, cy, r * 0.7, pal::WHITE, pal::INK, r * 1.6);
    return true;
}

bool label(ArtCanvas& c, const RecipeArgs& a)
{
    const double size = c.height() * 0.74;
    c.text(a.str(0), c.width() / 2.0, c.height() / 2.0, size, a.color(1, pal::WHITE), a.color(2, pal::INK),
           c.width() - 4);
    return true;
}

// plaintext TEXT SIZE [COLOUR]: words in the regular weight at a size in pixels, centred, without
// an outline: the type of the texts the game sets on its panels, for a question drawn as a
// picture that must read as the other questions do.
bool plainText(ArtCanvas& c, const RecipeArgs& a)
{
    const double size = a.num(1, 20);
    if (size <= 0) return false;
    c.text(a.str(0), c.width() / 2.0, c.height() / 2.0, size, a.color(2, pal::INK), Rgba{0, 0, 0, 0}, c.width() - 4,
           false);
    return true;
}

// tightlabel TEXT COLOUR: a sign set against the right edge of its picture, the left part left
// open (for a sign that stands just right of a wider picture placed before it).
bool tightLabel(ArtCanvas& c, const RecipeArgs& a)
{
    const double h = c.height(), glyph = h * 0.62;
    c.text(a.str(0), c.width() - glyph * 0.5 - 1, h / 2.0, glyph, a.color(1, pal::WHITE), a.color(2, pal::INK), glyph);
    return true;
}

// A ribbon banner with words (titles of screens and panels).
bool ribbon(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba body = a.color(0, pal::RED);
    const double tail = std::min(h * 0.6, w * 0.12);
    const double back[] = {0, h * 0.25, tail * 1.4, h * 0.25, tail * 1.4, h, 0, h, tail * 0.6, h * 0.62};
    const double back2[] = {w, h * 0.25, w - tail * 1.4, h * 0.25, w - tail * 1.4, h, w, h, w - tail * 0.6, h * 0.62};
    c.polygon(back, 5, body.shade(0.7), &pal::INK, 2.5);
    c.polygon(back2, 5, body.shade(0.7), &pal::INK, 2.5);
    c.outlinedRound(tail, 2, w - 2 * tail, h * 0.8, h * 0.18, body, pal::INK, 3);
    c.shine(tail + 8, 6, w - 2 * tail - 16, h * 0.22);
    const std::string words = a.str(1);
    if (!words.empty()) c.text(words, w / 2, h * 0.42, h * 0.42, pal::WHITE, pal::INK, w - 2 * tail - 20);
    return true;
}

// digits COLOUR FIRST: ten equal cells, each holding one character whole and alone, the first
// cell FIRST ("0" or "1"). A strip starting at "1" keeps "0" in its tenth cell, after "9". The
// game cuts the cells edge to edge, so every glyph keeps a clear column at both edges of its cell:
// no ink of a neighbour shows beside a digit, even where the picture is sampled between pixels.
bool digits(ArtCanvas& c, const RecipeArgs& a)
{
    const Rgba fill = a.color(0, pal::WHITE);
    const Rgba outline = a.color(2, pal::INK);
    const std::string first = a.str(1, "0");
    const char start = first.empty() ? '0' : first[0];
    auto glyph = [start](int i) {
        const char ch = static_cast<char>(start + i);
        return std::string(1, start == '1' && ch > '9' ? '0' : ch);
    };
    constexpr double kEdge = 1;  // the clear column at each side of a cell, and row at top and bottom
    const double cell = c.width() / static_cast<double>(DIGIT_CELLS);
    const double boxW = std::floor(cell) - 2 * kEdge, boxH = c.height() - 2 * kEdge;
    // One size for all ten, the largest at which the widest and the tallest still fit.
    double size = c.height() * 0.86;
    for (int i = 0; i < DIGIT_CELLS; ++i) {
        double w = 0, h = 0;
        c.inkSize(glyph(i), size, w, h);
        for (int shrink = 0; (w > boxW || h > boxH) && shrink < 100; ++shrink) {
            size *= 0.97;
            c.inkSize(glyph(i), size, w, h);
        }
    }
    // Digits fit the cell's width before its height: they take the height left over by standing
    // taller, as number glyphs do, within a measure.
    double stretch = 1.3;
    for (int i = 0; i < DIGIT_CELLS; ++i) {
        double w = 0, h = 0;
        c.inkSize(glyph(i), size, w, h);
        const double letter = h - ArtCanvas::outlineWidth(size);
        if (letter > 0) stretch = std::min(stretch, (boxH - ArtCanvas::outlineWidth(size)) / letter);
    }
    stretch = std::max(1.0, stretch);
    for (int i = 0; i < DIGIT_CELLS; ++i) {
        const double left = std::floor(cell * i) + kEdge;
        c.textInBox(glyph(i), left, kEdge, boxW, boxH, size, fill, outline, stretch);
    }
    return true;
}

bool bar(ArtCanvas& c, const RecipeArgs& a)
{
    const Rgba body = a.color(0, pal::GREEN);
    const double h = c.height();
    c.outlinedRound(0, 0, c.width(), h, h / 2, body, pal::INK, 2);
    c.shine(3, 2, c.width() - 6, h * 0.35);
    return true;
}

bool frame(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba rim = a.color(0, pal::WOOD);
    c.outlinedRound(1, 1, w - 2, h - 2, std::min(w, h) * 0.22, rim, pal::INK, 2.5);
    c.fillRound(w * 0.12, h * 0.12, w * 0.76, h * 0.76, std::min(w, h) * 0.16, a.color(1, pal::CREAM));
    return true;
}

// border COLOUR: a rim only, open in the middle, laid over a picture as its frame.
bool border(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const double r = std::min(w, h) * 0.22, b = std::min(w, h) * 0.14;
    const Rgba rim = a.color(0, pal::WOOD);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundRectPath(1.25, 1.25, w - 2.5, h - 2.5, r);
    c.roundRectPath(b, b, w - 2 * b, h - 2 * b, std::max(2.0, r - b));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, rim.a);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    return true;
}

// rimglow COLOUR: a soft light along the inside of a rounded edge, clear in the middle.
bool rimGlow(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba col = a.color(0, pal::GOLD);
    constexpr int kRings = 8;
    for (int i = 0; i < kRings; ++i) {
        const double inset = 3 + 2.5 * i;
        c.strokeRound(inset, inset, w - 2 * inset, h - 2 * inset, std::max(4.0, 16 - inset / 2),
                      col.alpha(0.55 * (1 - double(i) / kRings)), 3);
    }
    return true;
}

bool card(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba body = a.color(0, pal::PAPER);
    c.outlinedRound(1, 1, w - 2, h - 2, std::min(14.0, h / 4), body, a.color(1, pal::WOOD), 3);
    // one even face inside a thin inset line, so the whole card reads as the place of its text
    c.strokeRound(8, 8, w - 16, h - 16, std::min(10.0, h / 5), body.shade(0.85), 1.5);
    return true;
}

bool tab(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba body = a.color(0, pal::WOOD);
    c.roundRectPath(1.5, 1.5, w - 3, h + 20, 14);
    cairo_set_source_rgba(c.cr(), body.r, body.g, body.b, body.a);
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    c.shine(8, 6, w - 16, h * 0.3);
    const std::string words = a.str(1);
    if (!words.empty()) c.text(words, w / 2, h / 2 + 2, h * 0.42, pal::WHITE, pal::INK, w - 14);
    return true;
}

bool logo(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba body = a.color(1, pal::BLUE);
    const double r = h * 0.3;
    const double cx = w * 0.5, cy = h * 0.38;
    if (a.str(2) == "star") {
        c.circle(cx, cy, r, body, &pal::INK, 4);
        c.star(cx, cy, r * 0.75, r * 0.32, 5, pal::GOLD, &pal::INK, 3);
    } else {
        const double pts[] = {cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy};
        c.polygon(pts, 4, body, &pal::INK, 4);
        c.circle(cx, cy, r * 0.42, pal::WHITE, &pal::INK, 3);
        c.circle(cx, cy, r * 0.18, body.shade(0.7));
    }
    c.text(a.str(0), w / 2, h * 0.82, h * 0.2, body.shade(0.75), hex(0, 0), w * 0.9);
    return true;
}

// A small plaque of words, e.g. a notice over a nine-slice frame.
bool plaque(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    c.outlinedRound(1, 1, w - 2, h - 2, h * 0.3, a.color(1, pal::RED), pal::INK, 2.5);
    c.text(a.str(0), w / 2, h / 2, h * 0.5, pal::WHITE, pal::INK, w - 12);
    return true;
}

// A tag with a short mark at its left end (the mark's width in the third word) and the rest left
// plain for what a screen puts on it, e.g. a coin and a bonus amount.
bool tag(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba body = a.color(1, pal::RED);
    const double mark = std::clamp(a.num(2, h), 0.0, w);
    c.outlinedRound(1, 1, w - 2, h - 2, h * 0.45, body, pal::INK, 2.5);
    c.fillRound(mark, 5, w - mark - 6, h - 10, (h - 10) * 0.45, body.shade(0.8));
    c.shine(h * 0.3, 3, w - h * 0.6, h * 0.25);
    c.text(a.str(0), mark / 2 + 1, h / 2, h * 0.7, pal::GOLD, pal::INK, mark - 4);
    return true;
}

// A round badge with a few words, e.g. "MAX" or a bonus.
bool badge(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const double r = std::min(w, h) / 2 - 2;
    c.star(w / 2, h / 2, r, r * 0.82, 14, a.color(1, pal::RED), &pal::INK, 2);
    c.text(a.str(0), w / 2, h / 2, r * 0.62, pal::WHITE, pal::INK, r * 1.6);
    return true;
}

// Level marks of an item: kind end or middle, filled or empty, and the joint between them.
bool levelMark(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const std::string kind = a.str(0);
    if (kind == "joint") {
        c.circle(w / 2, h / 2, std::min(w, h) / 2 - 1, pal::GOLD_DARK, &pal::INK, 1.5);
        return true;
    }
    const bool filled = a.str(1) == "full";
    const Rgba fill = filled ? pal::GREEN : pal::GREY_DARK.shade(1.4);
    if (kind == "end") {
        // rounded on the left, square on the right; mirrored for the other end
        c.roundRectPath(1.5, 1.5, w + 10, h - 3, h / 2);
    } else {
        cairo_rectangle(c.cr(), 0, 1.5, w, h - 3);
    }
    cairo_set_source_rgba(c.cr(), fill.r, fill.g, fill.b, 1);
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
    if (filled) c.shine(4, 3, w - 6, h * 0.3);
    return true;
}

// One column of the daily-reward calendar.
bool column(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    c.outlinedRound(1, 1, w - 2, h - 2, 12, a.color(0, pal::PAPER), pal::WOOD, 3);
    // The band at the top holds the day's label.
    c.fillRound(6, 6, w - 12, h * 0.28, 8, pal::WOOD.shade(1.3));
    return true;
}

}  // namespace

void addUiRecipes(RecipeBook& book)
{
    book.add("blank", [](ArtCanvas&, const RecipeArgs&) { return true; });
    book.add("panel", panel);
    book.add("button", button);
    book.add("round", roundButton);
    book.add("label", label);
    book.add("tightlabel", tightLabel);
    book.add("plaintext", plainText);
    book.add("ribbon", ribbon);
    book.add("digits", digits);
    book.add("bar", bar);
    book.add("frame", frame);
    book.add("border", border);
    book.add("rimglow", rimGlow);
    book.add("card", card);
    book.add("tab", tab);
    book.add("logo", logo);
    book.add("plaque", plaque);
    book.add("badge", badge);
    book.add("tag", tag);
    book.add("levelmark", levelMark);
    book.add("column", column);
}

}  // namespace art
