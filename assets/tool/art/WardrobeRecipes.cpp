// The wardrobe's own pieces: the wooden header band laid in copies along the list panel, its
// rounded end, the mark of the item in use and the plate that shows an item's level lock.
#include <cairo.h>

#include <algorithm>

#include "assets/tool/art/RecipeBook.h"

namespace art {

namespace {

// The band's body between its two edges, the same at every x so copies join without a seam.
void bandBody(ArtCanvas& c, double x0, double x1, double top, double bottom, const Rgba& wood)
{
    c.rect(x0, top, x1 - x0, bottom - top, wood);
    c.rect(x0, top + 3, x1 - x0, (bottom - top) * 0.22, wood.shade(1.18));
    c.line(x0, top + (bottom - top) * 0.62, x1, top + (bottom - top) * 0.62, wood.shade(0.8), 1.5);
    c.rect(x0, bottom - 5, x1 - x0, 3, wood.shade(0.75));
    c.line(x0, top + 1.25, x1, top + 1.25, pal::INK, 2.5);
    c.line(x0, bottom - 1.25, x1, bottom - 1.25, pal::INK, 2.5);
}

// plank COLOUR: one tile of a horizontal wooden band, open at both ends.
bool plank(ArtCanvas& c, const RecipeArgs& a)
{
    bandBody(c, 0, c.width(), 0, c.height(), a.color(0, pal::WOOD));
    return true;
}

// plankend COLOUR: the left end of the band, rounded, with a peg; open on the right. The band
// runs along the middle, as tall as the picture less two points above and below.
bool plankEnd(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba wood = a.color(0, pal::WOOD);
    const double top = 2, bottom = h - 2, r = (bottom - top) / 2;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    c.roundRectPath(1.25, top, w + r + 4, bottom - top, r);  // the right end lies beyond the picture
    cairo_clip(cr);
    bandBody(c, 0, w, top, bottom, wood);
    cairo_restore(cr);
    cairo_new_path(cr);
    c.roundRectPath(1.25, top + 1.25, w + r + 4, bottom - top - 2.5, r);
    cairo_set_source_rgba(cr, pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    c.circle(r + 4, h / 2, r * 0.36, pal::GOLD, &pal::INK, 2);
    return true;
}

// tickbadge COLOUR: a round badge with a white tick in the lower right corner of the picture,
// so that laid over an icon's middle it leaves most of the icon in sight.
bool tickBadge(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const double r = std::min(w, h) * 0.23;
    const double cx = w - r - 3, cy = h - r - 4;
    const Rgba body = a.color(0, pal::GREEN);
    c.circle(cx, cy + 1.5, r, body.shade(0.6));
    c.circle(cx, cy, r - 1, body, &pal::INK, 2.5);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.5, cy + r * 0.02);
    cairo_line_to(cr, cx - r * 0.12, cy + r * 0.4);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.38);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(cr, r * 0.42);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, pal::WHITE.r, pal::WHITE.g, pal::WHITE.b, 1);
    cairo_set_line_width(cr, r * 0.24);
    cairo_stroke(cr);
    return true;
}

// lockplate COLOUR: a dark tag for a level number on its left and a lock on its right (the screen
// puts both on it, the number in light digits), the number's part sunk a shade deeper.
bool lockPlate(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba body = a.color(0, pal::GREY_DARK);
    c.outlinedRound(1.25, 1.25, w - 2.5, h - 2.5, h * 0.3, body, pal::INK, 2.5);
    c.fillRound(3.5, 3.5, w * 0.6 - 3.5, h - 7, h * 0.2, body.shade(0.72));
    return true;
}

}  // namespace

void addWardrobeRecipes(RecipeBook& book)
{
    book.add("plank", plank);
    book.add("plankend", plankEnd);
    book.add("tickbadge", tickBadge);
    book.add("lockplate", lockPlate);
}

}  // namespace art
