/*
 * Wraps a cairo context in the shapes, text and ornaments that pictures are made of. The basic
 * shapes build a path, fill it and, where asked, stroke an outline over the fill; panel,
 * buttonFace, coin and diamond layer those shapes from back to front, so their call order decides
 * what stays visible. Font, line width, join and cap are state of the shared context and remain
 * set after a call, so each method sets what it depends on.
 */
#include "assets/tool/art/ArtCanvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

void source(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

const char* FONT_FAMILY = "DejaVu Sans";

}  // namespace

// Leaves a closed path for the caller to fill or stroke. The radius is held to half the shorter
// side, so 40 by 20 with r 15 uses 10 and the arcs cannot cross.
void ArtCanvas::roundRectPath(double x, double y, double w, double h, double r)
{
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    // Without a new sub-path, cairo would join any current point to the first arc with a straight
    // line.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void ArtCanvas::fillRound(double x, double y, double w, double h, double r, const Rgba& fill)
{
    roundRectPath(x, y, w, h, r);
    source(cr_, fill);
    cairo_fill(cr_);
}

void ArtCanvas::strokeRound(double x, double y, double w, double h, double r, const Rgba& c, double lw)
{
    roundRectPath(x, y, w, h, r);
    source(cr_, c);
    cairo_set_line_width(cr_, lw);
    cairo_stroke(cr_);
}

void ArtCanvas::outlinedRound(double x, double y, double w, double h, double r, const Rgba& fill, const Rgba& c,
                              double lw)
{
    // A stroke is centred on its path, so the path is inset by half the line width to keep the
    // outline inside the box. With w 100 and lw 3 the path is 97 wide and the stroke covers 0 to
    // 100.
    const double i = lw / 2;
    roundRectPath(x + i, y + i, w - lw, h - lw, r);
    source(cr_, fill);
    cairo_fill_preserve(cr_);
    source(cr_, c);
    cairo_set_line_width(cr_, lw);
    cairo_stroke(cr_);
}

void ArtCanvas::gradientRound(double x, double y, double w, double h, double r, const Rgba& top, const Rgba& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    roundRectPath(x, y, w, h, r);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so this drops only the one taken at
    // creation.
    cairo_pattern_destroy(p);
}

void ArtCanvas::ellipse(double cx, double cy, double rx, double ry, const Rgba& fill, const Rgba* c, double lw)
{
    // A zero scale is an invalid matrix and would put the context into a lasting error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // The scale is undone before stroking: the path keeps its shape, but the pen stays round, so
    // the outline has the same width all the way round.
    cairo_restore(cr_);
    source(cr_, fill);
    if (c && lw > 0) {
        cairo_fill_preserve(cr_);
        source(cr_, *c);
        cairo_set_line_width(cr_, lw);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
}

void ArtCanvas::star(double cx, double cy, double outer, double inner, int points, const Rgba& fill, const Rgba* c,
                     double lw)
{
    cairo_new_path(cr_);
    // Outer and inner corners alternate, starting at the top. Five points give ten corners, 36
    // degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
    source(cr_, fill);
    if (c && lw > 0) {
        cairo_fill_preserve(cr_);
        source(cr_, *c);
        cairo_set_line_width(cr_, lw);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
}

void ArtCanvas::polygon(const double* xy, int points, const Rgba& fill, const Rgba* c, double lw)
{
    cairo_new_path(cr_);
    // After cairo_new_path there is no current point, so the first line_to acts as a move_to. The
    // array must hold 2 * points values.
    for (int i = 0; i < points; ++i) cairo_line_to(cr_, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr_);
    source(cr_, fill);
    if (c && lw > 0) {
        cairo_fill_preserve(cr_);
        source(cr_, *c);
        cairo_set_line_width(cr_, lw);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
}

void ArtCanvas::line(double x1, double y1, double x2, double y2, const Rgba& c, double lw)
{
    cairo_new_path(cr_);
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    source(cr_, c);
    cairo_set_line_width(cr_, lw);
    // Round caps reach half the line width beyond both end points.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
}

void ArtCanvas::rect(double x, double y, double w, double h, const Rgba& fill)
{
    cairo_rectangle(cr_, x, y, w, h);
    source(cr_, fill);
    cairo_fill(cr_);
}

// Measures the advance width, which includes the side spacing of the letters, and leaves the font
// and size set on the context.
double ArtCanvas::textWidth(const std::string& s, double size, bool bold)
{
    cairo_select_font_face(cr_, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    return e.x_advance;
}

void ArtCanvas::text(const std::string& s, double cx, double cy, double size, const Rgba& fill, const Rgba& outline,
                     double maxWidth, bool bold)
{
    if (s.empty()) return;
    const double stroke = outline.a > 0 ? std::max(1.5, size / 7) : 0;
    if (maxWidth > 0) {
        const double w = textWidth(s, size, bold) + stroke;
        // Shrinks the text in proportion and never enlarges it: an advance of 196 at size 28 plus
        // a stroke of 4 makes 200, so a limit of 100 gives size 14.
        if (w > maxWidth) size *= maxWidth / w;
    }
    cairo_select_font_face(cr_, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    const double x = cx - e.x_advance / 2;
    // Centres the font's ascent and descent on cy instead of the ink, so words with and without
    // descenders share a baseline. An ascent of 30 and descent of 10 put it 10 below cy.
    const double y = cy + (fe.ascent - fe.descent) / 2;
    cairo_new_path(cr_);
    cairo_move_to(cr_, x, y);
    cairo_text_path(cr_, s.c_str());
    if (stroke > 0) {
        source(cr_, outline);
        // Large words keep a moderate outline, so it does not close the narrow gaps inside
        // letters (the notch of a K, the counter of a D).
        cairo_set_line_width(cr_, std::min(7.0, 2 * (size / 7 > 1.5 ? size / 7 : 1.5)));
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        // The outline goes first and the path is kept; the fill then covers the inner half of the
        // stroke.
        cairo_stroke_preserve(cr_);
    }
    source(cr_, fill);
    cairo_fill(cr_);
}

// The width is at least 3 and at most 7: size 7 gives 3, size 21 gives 6, and sizes from 24.5 up
// give 7.
double ArtCanvas::outlineWidth(double size) { return std::min(7.0, 2 * std::max(1.5, size / 7)); }

void ArtCanvas::inkSize(const std::string& s, double size, double& w, double& h, bool bold)
{
    cairo_select_font_face(cr_, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    // Half the outline lies outside the ink on each side, which adds one full outline width to
    // each dimension.
    w = e.width + outlineWidth(size);
    h = e.height + outlineWidth(size);
}

// Centres the ink itself in the box, unlike text, which centres the advance and font height. The
// size is not reduced to fit; what extends past the box is clipped.
void ArtCanvas::textInBox(const std::string& s, double x, double y, double w, double h, double size, const Rgba& fill,
                          const Rgba& outline, double stretchY, bool bold)
{
    if (s.empty()) return;
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    cairo_select_font_face(cr_, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    cairo_new_path(cr_);
    // The path is made under the stretch and stroked without it, so the outline stays even.
    cairo_save(cr_);
    cairo_translate(cr_, x + w / 2, y + h / 2);
    cairo_scale(cr_, 1, stretchY);
    // Cancels the bearings so the ink's centre lands on the origin: a bearing of 2 and a width of
    // 40 start at -22, and the ink runs from -20 to 20.
    cairo_move_to(cr_, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
    cairo_text_path(cr_, s.c_str());
    cairo_restore(cr_);
    if (outline.a > 0) {
        source(cr_, outline);
        cairo_set_line_width(cr_, outlineWidth(size));
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr_);
    }
    source(cr_, fill);
    cairo_fill(cr_);
    // Ends the clip, which would otherwise cut off later drawing.
    cairo_restore(cr_);
}

// Paints the whole box in the rim colour, then the body inset by b. At 200 by 100, r is 18, b is
// 10 and the inner radius is 13, so the corners of the body follow those of the rim.
void ArtCanvas::panel(double x, double y, double w, double h, const Rgba& body, const Rgba& rim)
{
    const double r = std::min(18.0, std::min(w, h) / 4);
    outlinedRound(x, y, w, h, r, rim, pal::INK, 3);
    const double b = std::max(4.0, std::min(10.0, std::min(w, h) / 10));
    fillRound(x + b, y + b, w - 2 * b, h - 2 * b, std::max(2.0, r - b / 2), body);
    strokeRound(x + b, y + b, w - 2 * b, h - 2 * b, std::max(2.0, r - b / 2), rim.shade(0.75), 1.5);
}

void ArtCanvas::buttonFace(double x, double y, double w, double h, const Rgba& body)
{
    const double r = std::min(h / 2.6, 22.0);
    // The darker shape ends 3 points lower than the face drawn over it, at h - 1.5 against h -
    // 4.5, and shows as a lip below it.
    fillRound(x + 1.5, y + 4, w - 3, h - 5.5, r, body.shade(0.6));
    outlinedRound(x + 1.5, y + 1.5, w - 3, h - 6, r, body, pal::INK, 3);
    shine(x + 6, y + 5, w - 12, (h - 6) * 0.42);
}

void ArtCanvas::shine(double x, double y, double w, double h)
{
    // Small buttons reach this: a face 12 wide leaves a shine of width 0.
    if (w <= 0 || h <= 0) return;
    fillRound(x, y, w, h, h / 2, hex(0xffffff, 0.28));
}

void ArtCanvas::coin(double cx, double cy, double r)
{
    // The gold disc sits higher than the dark one, making the rim thicker below. For r 50 the dark
    // disc spans -46 to 54 and the gold one -45 to 41.
    circle(cx, cy + r * 0.08, r, pal::GOLD_DARK, &pal::INK, std::max(1.5, r / 10));
    circle(cx, cy - r * 0.04, r * 0.86, pal::GOLD);
    circle(cx, cy - r * 0.04, r * 0.56, pal::GOLD_DARK.shade(1.15));
    // square hole of a round coin
    rect(cx - r * 0.2, cy - r * 0.24, r * 0.4, r * 0.4, pal::GOLD.shade(1.25));
    ellipse(cx - r * 0.38, cy - r * 0.4, r * 0.18, r * 0.1, hex(0xffffff, 0.7));
}

void ArtCanvas::diamond(double cx, double cy, double r)
{
    // The corners run from the left over the flat top to the right and down to the tip. The
    // lighter shapes are painted over this outlined body, and the facet's top edge matches the
    // lower edge of the crown.
    const double pts[] = {cx - r,       cy - r * 0.25, cx - r * 0.55, cy - r * 0.8, cx + r * 0.55,
                          cy - r * 0.8, cx + r,        cy - r * 0.25, cx,           cy + r * 0.95};
    polygon(pts, 5, pal::TEAL, &pal::INK, std::max(1.5, r / 10));
    const double top[] = {cx - r * 0.55, cy - r * 0.8,  cx + r * 0.55, cy - r * 0.8,
                          cx + r * 0.3,  cy - r * 0.25, cx - r * 0.3,  cy - r * 0.25};
    polygon(top, 4, pal::TEAL.shade(1.5), nullptr, 0);
    const double facet[] = {cx - r * 0.3, cy - r * 0.25, cx + r * 0.3, cy - r * 0.25, cx, cy + r * 0.9};
    polygon(facet, 3, pal::TEAL.shade(1.2), nullptr, 0);
}

}  // namespace art
