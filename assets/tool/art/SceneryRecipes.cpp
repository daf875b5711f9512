// The four stages (0 mountain of flowers and fruit, 1 heavenly palace at night, 2 flaming
// mountains, 3 icy bone caves): backdrops, layers, decorations, ground, bridges, barriers, and the
// small effects the skeletons show.
#include <cairo.h>

#include <cmath>
#include <vector>

#include "assets/tool/art/RecipeBook.h"

namespace art {

namespace {

// One stage's palette. It is filled by position in theme(), so the order of the fields must match
// the order of the values in each row there.
struct Theme {
    // The roles seen below: far colours the distant range and the palace walls, near the hills and
    // bushes, ground and groundDark the earth from top to bottom, top the surface band, and accent
    // only the crystal decoration.
    Rgba skyTop, skyBottom, far, near, ground, groundDark, top, accent;
};

// Hands out a reference into a function-local static table, which is built on the first call and
// stays valid, so callers keep it by reference.
const Theme& theme(int t)
{
    static const Theme themes[4] = {
        {hex(0x7cc8f2), hex(0xd8f1ff), hex(0x9cc7a8), hex(0x5fae5a), hex(0xa8693a), hex(0x7a4a26), hex(0x6cc24a),
         pal::PINK},
        {hex(0x1d1f4f), hex(0x5a3f86), hex(0x4a3a78), hex(0x6a3f6e), hex(0xc4443a), hex(0x862a25), hex(0xf0d27a),
         pal::GOLD},
        {hex(0xffb347), hex(0xffe6a8), hex(0xd0703a), hex(0xb2452a), hex(0x9a3b22), hex(0x6a2414), hex(0xf58a2c),
         hex(0xffd23c)},
        {hex(0x8fb8d8), hex(0xe6f2fa), hex(0x9aa8c8), hex(0x6f7fa8), hex(0x6a7794), hex(0x454f6a), hex(0xf4fbff),
         hex(0xbfe8ff)},
    };
    // A stage number outside 0 to 3 falls back to the first palette: both -1 and 7 give themes[0].
    return themes[t < 0 || t > 3 ? 0 : t];
}

// cairo_fill clears the current path, so a caller that also wants an outline has to build the same
// shape again before strokeInk.
void fillPath(cairo_t* cr, const Rgba& c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

// Consumes the current path like fillPath. The line width and the round join stay set in the
// context afterwards, so later strokes made directly through cairo should set what they depend on.
void strokeInk(cairo_t* cr, double lw)
{
    cairo_set_source_rgba(cr, pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A small deterministic pseudo-random sequence, so every build draws the same pictures.
struct Dice {
    // The whole state of the sequence. It is unsigned, so the multiplications may overflow and
    // wrap by definition.
    unsigned s;
    // The multiplier spreads neighbouring seeds far apart, and the added constant keeps seed 0
    // from starting at state 0.
    explicit Dice(unsigned seed) : s(seed * 2654435761u + 12345u) {}
    // Gives a value from 0 to 1, both ends included. Every call moves the sequence on, so adding,
    // removing or reordering calls changes all that is drawn after them.
    double next()
    {
        s = s * 1103515245u + 12345u;
        // The lowest eight bits of such a generator repeat quickly, so they are dropped and the
        // next sixteen are used; 0xFFFF divided by 65535 gives exactly 1.
        return ((s >> 8) & 0xFFFF) / 65535.0;
    }
};

// ground THEME KIND THICK EDGE-LEFT EDGE-RIGHT VARIANT X Y X Y ...: the surface line, y down.
bool ground(ArtCanvas& c, const RecipeArgs& a)
{
    const Theme& th = theme(a.integer(0, 0));
    // Any other word, or none, selects solid ground. THICK matters only for planks.
    const bool plank = a.str(1) == "plank";
    const double thick = a.num(2, 18);
    const bool edgeL = a.integer(3, 0) != 0, edgeR = a.integer(4, 0) != 0;
    const int variant = a.integer(5, 0);
    std::vector<std::pair<double, double>> pts;
    // Points start at word 6. An x without its y is ignored: with nine words the loop takes words
    // 6 and 7 and stops before word 8.
    for (size_t i = 6; i + 1 < a.size(); i += 2) pts.push_back({a.num(i, 0), a.num(i + 1, 0)});
    // One point makes no line, so the recipe fails before anything is drawn.
    if (pts.size() < 2) return false;
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double inset = 6;  // cliff faces on the open sides of an edge piece
    // Only builds the path, open for stroking the surface line or closed for filling the body.
    // Fill, stroke and clip each consume the path, which is why it is called again before every
    // one of them.
    auto surface = [&](bool close) {
        cairo_new_path(cr);
        for (const auto& p : pts) {
            double x = p.first;
            // Only points on or beyond an open side are pulled in by the inset; inner points stay
            // where they are. On a side that is not open the line runs right to the border, so the
            // neighbouring piece can continue it.
            if (edgeL && x <= 0) x = inset;
            if (edgeR && x >= w) x = w - inset;
            cairo_line_to(cr, x, p.second);
        }
        if (close) {
            if (plank) {
                // The underside is the surface walked backwards and lowered by the thickness.
                // Points (0,10) and (100,20) with thickness 18 return through (100,38) and (0,28).
                for (auto it = pts.rbegin(); it != pts.rend(); ++it) cairo_line_to(cr, it->first, it->second + thick);
            } else {
                // The body closes two units below the picture, so its lower border falls outside
                // and cannot show as an edge.
                cairo_line_to(cr, edgeR ? w - inset : w, h + 2);
                cairo_line_to(cr, edgeL ? inset : 0, h + 2);
            }
            cairo_close_path(cr);
        }
    };
    // A plank has no earth, stones or cliff faces, so it is finished here and returns early.
    if (plank) {
        surface(true);
        fillPath(cr, pal::WOOD);
        surface(true);
        strokeInk(cr, 2);
        // Board joints every 48 units. They take their height from the first point for the whole
        // length, so they suit a level plank.
        for (double x = 24; x < w; x += 48)
            c.line(x, pts.front().second + 3, x, pts.front().second + thick - 3, pal::WOOD_DARK, 2);
        surface(false);
        cairo_set_source_rgba(cr, th.top.r, th.top.g, th.top.b, 1);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        return true;
    }
    surface(true);
    // The gradient spans the picture's height and not the surface line, so at the same y two
    // pieces of equal height have the same shade, whatever their slopes.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, th.ground.r, th.ground.g, th.ground.b);
    cairo_pattern_add_color_stop_rgb(g, 1, th.groundDark.r, th.groundDark.g, th.groundDark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern as its source, so this only gives up
    // ours.
    cairo_pattern_destroy(g);
    // stones in the earth, the same on every piece at the same place so tiles join
    cairo_save(cr);
    // Stones are laid out over the whole picture and cut to the earth by the clip. A clip can only
    // be narrowed, so the save and restore around it are what lift it again for the top band.
    surface(true);
    cairo_clip(cr);
    // Rows are 34 apart and each starts at a different offset, so the stones do not line up in
    // columns: the row at y 8 starts at x 13.6, the one at y 42 at x 37.4.
    for (double y = 8; y < h; y += 34)
        for (double x = 8 + std::fmod(y * 0.7, 30); x < w; x += 46) {
            // Variant 1 shifts the stones by 10 and variant 2 widens them from 7 to 10; other
            // values leave the plain pattern.
            const double px = x + (variant == 1 ? 10 : 0);
            c.ellipse(px, y + 20, 7 + (variant == 2 ? 3 : 0), 4, th.groundDark.shade(0.85).alpha(0.6));
        }
    cairo_restore(cr);
    // the top band (grass, gold rim, glowing crust, snow)
    surface(false);
    // The band is stroked twice along the same line, 14 wide in ink and then 10 wide in colour,
    // which leaves an ink rim of 2 on either side.
    cairo_set_source_rgba(cr, pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(cr, 14);
    // Butt caps end the band at its last point, so it does not stick out beyond the inset cliff
    // face.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    surface(false);
    cairo_set_source_rgba(cr, th.top.r, th.top.g, th.top.b, 1);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    if (edgeL || edgeR) {
        const double x = edgeL ? inset : w - inset;
        // The cliff line starts at the surface height of the open end: the first point for the
        // left side, the last for the right.
        const double top = edgeL ? pts.front().second : pts.back().second;
        c.line(x, top, x, h + 2, pal::INK, 3);
    }
    return true;
}

// Draws a filled range with one summit per step, outlined all the way round including both sides
// and the bottom. Summits stand between 55 and 100 percent of peak above base, valleys at 25
// percent: base 70 and peak 40 give summits from y 48 up to y 30 and valleys at y 60.
void mountains(ArtCanvas& c, double base, double peak, int count, const Rgba& col, unsigned seed, bool snow)
{
    cairo_t* cr = c.cr();
    Dice d(seed);
    const double w = c.width();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, base);
    const double step = w / count;
    for (int i = 0; i < count; ++i) {
        const double x = step * i;
        const double top = base - peak * (0.55 + 0.45 * d.next());
        // Two curves make one mountain, up to the summit in the middle of the step and down to the
        // valley at its end, so the next one starts where this one stopped.
        cairo_curve_to(cr, x + step * 0.3, top, x + step * 0.5, top, x + step * 0.5, top);
        cairo_curve_to(cr, x + step * 0.5, top, x + step * 0.7, top, x + step, base - peak * 0.25);
    }
    cairo_line_to(cr, w, c.height());
    cairo_line_to(cr, 0, c.height());
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, col.r, col.g, col.b, col.a);
    // The path is kept so that the stroke below can outline the same shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, col.r * 0.7, col.g * 0.7, col.b * 0.7, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (snow) {
        // A second sequence with the same seed replays the summit heights, so each cap lands on
        // its mountain. This holds only while both loops take exactly one number per mountain.
        Dice e(seed);
        for (int i = 0; i < count; ++i) {
            const double top = base - peak * (0.55 + 0.45 * e.next());
            const double x = step * i + step * 0.5;
            const double cap[] = {x - 18, top + 16, x, top, x + 18, top + 16, x + 6, top + 12, x - 6, top + 14};
            c.polygon(cap, 5, pal::WHITE.alpha(0.9), nullptr, 0);
        }
    }
}

// A near range whose copies stand edge to edge: it starts and ends at the same valley height and
// only its ridge is outlined (no dark line down either side), and its bushes that cross a side are
// drawn again across the other, so two copies side by side join without a seam.
void tiledRange(ArtCanvas& c, double base, double peak, int count, const Rgba& col, unsigned seed)
{
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double step = w / count, valley = base - peak * 0.25;
    // Adds the open ridge line to the current path. It is used once for the body and once for the
    // outline.
    auto ridge = [&] {
        // The sequence restarts on every call, so the outline follows the very same summits as the
        // fill.
        Dice d(seed);
        cairo_move_to(cr, 0, valley);
        for (int i = 0; i < count; ++i) {
            const double x = step * i;
            const double top = base - peak * (0.55 + 0.45 * d.next());
            cairo_curve_to(cr, x + step * 0.3, top, x + step * 0.5, top, x + step * 0.5, top);
            cairo_curve_to(cr, x + step * 0.5, top, x + step * 0.7, top, x + step, valley);
        }
    };
    // For the fill, the ridge is closed through the two bottom corners.
    cairo_new_path(cr);
    ridge();
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, col.r, col.g, col.b, col.a);
    cairo_fill(cr);
    // The closed path is not reused for the stroke, because that would draw dark lines down both
    // sides. A fresh path holds only the ridge.
    cairo_new_path(cr);
    ridge();
    cairo_set_source_rgba(cr, col.r * 0.7, col.g * 0.7, col.b * 0.7, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

// A circle, drawn again a width to the other side when it crosses a side of the picture.
void wrappedCircle(ArtCanvas& c, double x, double y, double r, const Rgba& col)
{
    const double w = c.width();
    c.circle(x, y, r, col);
    // In a picture 100 wide, a circle at x 5 with radius 12 is drawn again at x 105, so the part
    // cut off on the left appears on the right.
    if (x - r < 0) c.circle(x + w, y, r, col);
    if (x + r > w) c.circle(x - w, y, r, col);
}

// A far range that tiles: its first and last slopes run down to the picture's bottom corners, so
// no side shows a straight edge, and the range fades out downwards, so no flat bottom shows where
// the ground in front of it opens.
void farRange(ArtCanvas& c, double base, double peak, int count, const Rgba& col, unsigned seed, bool snow)
{
    cairo_t* cr = c.cr();
    Dice d(seed);
    const double w = c.width(), h = c.height();
    const double step = w / count;
    // Everything up to the matching pop goes into a temporary group, so that fill, outline and
    // snow fade together as one picture. An exit between the two would leave later drawing in the
    // group.
    cairo_push_group(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    // The height at which the previous slope ended. The next curve uses it for its first control
    // point and so leaves the valley level, which joins neighbouring slopes without a kink.
    double from = h;
    // The summit heights are kept for the snow caps below, so the sequence need not be replayed.
    std::vector<double> tops;
    for (int i = 0; i < count; ++i) {
        const double x = step * i;
        const double top = base - peak * (0.55 + 0.45 * d.next());
        // The last slope runs to the bottom edge instead of a valley, matching the start of the
        // first one in the left corner.
        const double valley = i == count - 1 ? h : base - peak * 0.25;
        tops.push_back(top);
        cairo_curve_to(cr, x + step * 0.2, from, x + step * 0.3, top, x + step * 0.5, top);
        cairo_curve_to(cr, x + step * 0.7, top, x + step * 0.8, valley, x + step, valley);
        from = valley;
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, col.r, col.g, col.b, col.a);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, col.r * 0.7, col.g * 0.7, col.b * 0.7, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (snow)
        for (int i = 0; i < count; ++i) {
            const double x = step * i + step * 0.5, top = tops[size_t(i)];
            const double cap[] = {x - 18, top + 16, x, top, x + 18, top + 16, x + 6, top + 12, x - 6, top + 14};
            c.polygon(cap, 5, pal::WHITE.alpha(0.9), nullptr, 0);
        }
    // The finished group becomes the source, and the mask below paints it through the fade. Only
    // the alpha of the fade counts: opaque at base, and above it too because a gradient extends
    // its end colour, then thinning to nothing at the bottom edge.
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, base, 0, h);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

void clouds(ArtCanvas& c, double y, int count, const Rgba& col, unsigned seed)
{
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        // Each cloud stays within the middle of its own slot, from 30 to 70 percent, so clouds
        // spread evenly. With width 400 and four clouds, the first is centred between x 30 and 70.
        const double x = c.width() * (i + 0.3 + 0.4 * d.next()) / count;
        const double yy = y + 30 * d.next();
        // One scale from 0.7 to 1.2 sizes all three ellipses and their offsets, so a cloud keeps
        // its shape.
        const double s = 0.7 + 0.5 * d.next();
        c.ellipse(x, yy, 46 * s, 16 * s, col);
        c.ellipse(x - 18 * s, yy - 8 * s, 22 * s, 16 * s, col);
        c.ellipse(x + 14 * s, yy - 12 * s, 26 * s, 18 * s, col);
    }
}

// The calm evening sky behind the menus and the text pages: deep enough that white and gold words
// read on it, with a faint moon, a few stars, thin clouds and dark hills along the bottom.
void eveningSky(ArtCanvas& c)
{
    const double w = c.width(), h = c.height();
    c.gradientRound(0, 0, w, h, 0, hex(0x182a55), hex(0x35508a));
    // a low warm glow along the horizon, fading upwards
    cairo_pattern_t* glow = cairo_pattern_create_linear(0, h * 0.55, 0, h);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.96, 0.62, 0.45, 0);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.96, 0.62, 0.45, 0.22);
    // The rectangle starts where the glow is still fully transparent, so its upper border cannot
    // be seen.
    cairo_rectangle(c.cr(), 0, h * 0.55, w, h * 0.45);
    cairo_set_source(c.cr(), glow);
    cairo_fill(c.cr());
    cairo_pattern_destroy(glow);
    Dice d(17);
    for (int i = 0; i < 45; ++i)
        c.circle(w * d.next(), h * 0.55 * d.next(), 0.8 + 1.2 * d.next(), hex(0xfff6dc, 0.25 + 0.3 * d.next()));
    // The larger, fainter circle is the halo; the moon's disc is laid over it.
    c.circle(w * 0.86, h * 0.17, h * 0.085, hex(0xfff0c0, 0.10));
    c.circle(w * 0.86, h * 0.17, h * 0.06, hex(0xfff3cf, 0.38));
    clouds(c, h * 0.12, 4, hex(0xb8c6ea, 0.10), 3);
    clouds(c, h * 0.48, 3, hex(0xc9b6da, 0.08), 9);
    // The base lies just below the picture, so only the ridges rise into view, with summits
    // between about 0.90 and 0.95 of the height.
    mountains(c, h * 1.02, h * 0.12, 5, hex(0x15234a, 0.85), 21, false);
    mountains(c, h * 1.04, h * 0.07, 7, hex(0x0f1a3a, 0.9), 5, false);
}

// sky STAGE: the backdrop stretched over the screen; "sky evening" is the menus' backdrop.
bool sky(ArtCanvas& c, const RecipeArgs& a)
{
    // The word has to be checked before the same argument is read as a stage number.
    if (a.str(0) == "evening") {
        eveningSky(c);
        return true;
    }
    const int t = a.integer(0, 0);
    const Theme& th = theme(t);
    c.gradientRound(0, 0, c.width(), c.height(), 0, th.skyTop, th.skyBottom);
    const double w = c.width(), h = c.height();
    if (t == 0) {
        c.circle(w * 0.82, h * 0.2, h * 0.09, hex(0xfff3a0), nullptr, 0);
        clouds(c, h * 0.15, 4, hex(0xffffff, 0.85), 3);
    } else if (t == 1) {
        Dice d(11);
        for (int i = 0; i < 60; ++i) c.circle(w * d.next(), h * 0.7 * d.next(), 1 + 1.5 * d.next(), hex(0xffffff, 0.8));
        c.circle(w * 0.18, h * 0.2, h * 0.08, hex(0xfff6d0), nullptr, 0);
        // A second disc in a sky colour covers the upper left of the moon and leaves a crescent at
        // its lower right.
        c.circle(w * 0.16, h * 0.18, h * 0.075, th.skyTop.shade(1.2));
    } else if (t == 2) {
        // The centre sits one radius above the bottom edge, so the sun just touches it.
        c.circle(w * 0.5, h * 0.75, h * 0.25, hex(0xfff0b0, 0.8), nullptr, 0);
        clouds(c, h * 0.2, 3, hex(0xffd9a0, 0.8), 5);
    } else {
        clouds(c, h * 0.1, 5, hex(0xffffff, 0.6), 7);
        Dice d(13);
        for (int i = 0; i < 50; ++i) c.circle(w * d.next(), h * d.next(), 1.5 + 2 * d.next(), hex(0xffffff, 0.7));
    }
    return true;
}

// strip STAGE [sky|haze|mist]: a narrow colour strip that the run stretches over the whole width:
// the stage's sky gradient, or a see-through haze of its far colour (or white mist) rising from
// the bottom, so the pictures behind it still show.
bool strip(ArtCanvas& c, const RecipeArgs& a)
{
    const Theme& th = theme(a.integer(0, 0));
    const std::string kind = a.str(1, "sky");
    const double w = c.width(), h = c.height();
    if (kind == "sky") {
        c.gradientRound(0, 0, w, h, 0, th.skyTop, th.skyBottom);
    } else {
        // Any word other than sky and mist ends up as haze in the stage's far colour.
        Rgba tint = kind == "mist" ? hex(0xffffff) : th.far;
        // Both ends of the gradient share one colour and differ only in alpha, so the haze fades
        // out without shifting to another tint.
        Rgba clear = tint, bottom = tint;
        clear.a = 0;
        bottom.a = kind == "mist" ? 0.22 : 0.35;
        // The rectangle begins at the transparent end, so no line shows where the haze starts.
        c.gradientRound(0, h * 0.35, w, h * 0.65, 0, clear, bottom);
    }
    return true;
}

// layer STAGE KIND [SEED]: a wide layer with a transparent top: hills, mountains, palace, dunes,
// ice, band (a top band of clouds or icicles), mist.
bool layer(ArtCanvas& c, const RecipeArgs& a)
{
    const int t = a.integer(0, 0);
    const Theme& th = theme(t);
    const std::string kind = a.str(1, "hills");
    const unsigned seed = static_cast<unsigned>(a.integer(2, 1));
    const double w = c.width(), h = c.height();
    if (kind == "mountains") {
        // Only the ice stage gets snow on its far summits.
        farRange(c, h * 0.6, h * 0.55, 3, th.far, seed, t == 3);
    } else if (kind == "hills") {
        tiledRange(c, h * 0.7, h * 0.45, 6, th.near, seed);
        // This starts the same sequence as the range above but separately, so the bushes do not
        // depend on how many numbers the ridge used.
        Dice d(seed);
        for (int i = 0; i < 8; ++i) {
            // Initialisers in one declaration run from left to right, so x, y and r take their
            // numbers in a fixed order.
            const double x = w * d.next(), y = h * (0.75 + 0.2 * d.next()), r = 10 + 8 * d.next();
            wrappedCircle(c, x, y, r, th.near.shade(0.85));
        }
    } else if (kind == "palace") {
        const Rgba roof = th.far.shade(0.8), wall = th.far;
        for (int i = 0; i < 4; ++i) {
            // Buildings start at 8, 32, 56 and 80 percent of the width and are 14 percent wide, so
            // the last ends at 94 percent and none is cut by a side. Their tops alternate between
            // 35 and 45 percent of the height.
            const double x = w * (0.08 + 0.24 * i), bw = w * 0.14, top = h * (0.35 + 0.1 * (i % 2));
            c.rect(x, top, bw, h - top, wall);
            // The roof overhangs each wall by 14 and dips 4 below the wall's top, so no gap shows
            // between them.
            const double r[] = {x - 14, top + 4, x + bw / 2, top - 26, x + bw + 14, top + 4};
            c.polygon(r, 3, roof, nullptr, 0);
            for (int k = 0; k < 3; ++k) c.rect(x + 8 + k * (bw - 16) / 3, top + 20, 8, 14, hex(0xffd96a, 0.7));
        }
        // Drawn last so that the clouds veil the feet of the buildings.
        clouds(c, h * 0.85, 5, hex(0xffffff, 0.35), seed);
    } else if (kind == "dunes") {
        tiledRange(c, h * 0.8, h * 0.5, 4, th.near, seed);
        Dice d(seed);
        for (int i = 0; i < 5; ++i) {
            const double x = w * d.next(), y = h * (0.7 + 0.2 * d.next());
            c.ellipse(x, y, 10, 16, hex(0xffd23c, 0.5));
        }
    } else if (kind == "ice") {
        Dice d(seed);
        for (int i = 0; i < 9; ++i) {
            // One spike per ninth of the width, placed at random inside its slot and 30 to 80
            // percent of the height tall.
            const double x = w * (i + d.next()) / 9, ph = h * (0.3 + 0.5 * d.next());
            const double spike[] = {x - 30, h, x, h - ph, x + 30, h};
            c.polygon(spike, 3, th.near.alpha(0.9), nullptr, 0);
            // The highlight shares the spike's tip and runs down its right side, so it has to
            // follow the spike.
            const double hi[] = {x - 4, h - ph + 10, x, h - ph, x + 14, h - ph * 0.4};
            c.polygon(hi, 3, hex(0xffffff, 0.45), nullptr, 0);
        }
    } else if (kind == "band") {
        if (t == 3) {
            Dice d(seed);
            c.rect(0, 0, w, h * 0.35, th.groundDark);
            // The step is drawn anew after each icicle and lies between 24 and 44. An icicle is 20
            // wide, so at least 4 stays free between two.
            for (double x = 0; x < w; x += 24 + 20 * d.next()) {
                const double len = h * (0.4 + 0.55 * d.next());
                // Icicles are rooted at 30 percent of the height, inside the rock that reaches 35
                // percent, so no gap opens. Their tips hang between 54 and 87 percent.
                const double ic[] = {x, h * 0.3, x + 10, h * 0.3 + len * 0.6, x + 20, h * 0.3};
                c.polygon(ic, 3, th.top.alpha(0.9), nullptr, 0);
            }
        } else {
            clouds(c, h * 0.4, 6, hex(0xffffff, 0.7), seed);
        }
    } else if (kind == "mist") {
        Dice d(seed);
        for (int i = 0; i < 7; ++i) c.ellipse(w * d.next(), h * (0.6 + 0.35 * d.next()), 120, 24, hex(0xffffff, 0.25));
    } else if (kind == "floor") {
        // the base strip under everything (a dark floor of rock)
        c.rect(0, h * 0.35, w, h * 0.65, th.groundDark);
        mountains(c, h * 0.45, h * 0.3, 10, th.ground, seed, false);
    } else {
        // An unknown kind fails without having drawn anything.
        return false;
    }
    return true;
}

// Draws a tree whose foot is at base. At scale 1 the crown's top circle ends 112 above it, from
// its centre at 78 plus the radius 34.
void tree(ArtCanvas& c, double x, double base, double s, const Rgba& crown, bool fruit)
{
    // The trunk comes first so that the crown circles cover its upper end.
    c.outlinedRound(x - 7 * s, base - 60 * s, 14 * s, 60 * s, 4, pal::WOOD, pal::INK, 2.5);
    c.circle(x, base - 78 * s, 34 * s, crown, &pal::INK, 2.5);
    c.circle(x - 24 * s, base - 62 * s, 20 * s, crown, &pal::INK, 2.5);
    c.circle(x + 24 * s, base - 64 * s, 22 * s, crown, &pal::INK, 2.5);
    c.ellipse(x - 8 * s, base - 92 * s, 14 * s, 7 * s, hex(0xffffff, 0.25));
    if (fruit)
        for (int i = 0; i < 4; ++i)
            c.circle(x - 22 * s + i * 15 * s, base - 70 * s + (i % 2) * 12 * s, 5 * s, pal::PINK, &pal::INK, 1.5);
}

// deco KIND [STAGE]: one decoration standing on its lower edge.
bool deco(ArtCanvas& c, const RecipeArgs& a)
{
    const std::string k = a.str(0);
    const Theme& th = theme(a.integer(1, 0));
    // The baseline b stays 2 above the lower edge, which leaves room for the ink outline.
    const double w = c.width(), h = c.height(), b = h - 2, cx = w / 2;
    // The scale comes from the height alone: at height 122 it is 1 and the crown ends 8 below the
    // upper edge. The crown reaches 46 to the side at that scale, so the picture should be at
    // least about four fifths as wide as it is high.
    if (k == "tree") tree(c, cx, b, h / 122.0, pal::GREEN, false);
    else if (k == "peachtree")
        tree(c, cx, b, h / 122.0, pal::GREEN, true);
    else if (k == "pine") {
        // Tiers are drawn from the bottom up, each narrower and overlapping the one beneath: half
        // widths are 0.45, 0.35 and 0.25 of the picture.
        for (int i = 0; i < 3; ++i) {
            const double y = b - h * (0.25 + 0.22 * i);
            const double tri[] = {cx - w * (0.45 - 0.1 * i), y + h * 0.15, cx, y - h * 0.22,
                                  cx + w * (0.45 - 0.1 * i), y + h * 0.15};
            c.polygon(tri, 3, a.integer(1, 0) == 3 ? hex(0x4f7d8a) : pal::GREEN_DARK, &pal::INK, 2.5);
            if (a.integer(1, 0) == 3) {
                const double snow[] = {cx - w * 0.12, y - h * 0.1, cx, y - h * 0.22, cx + w * 0.12, y - h * 0.1};
                c.polygon(snow, 3, pal::WHITE, nullptr, 0);
            }
        }
        // The lowest tier ends a tenth of the height above the baseline, so a trunk of 12 percent
        // just reaches into it.
        c.rect(cx - 5, b - h * 0.12, 10, h * 0.12, pal::WOOD);
    } else if (k == "bush") {
        c.circle(cx - w * 0.22, b - h * 0.35, h * 0.33, th.near.shade(1.1), &pal::INK, 2.5);
        c.circle(cx + w * 0.22, b - h * 0.35, h * 0.33, th.near.shade(1.1), &pal::INK, 2.5);
        c.circle(cx, b - h * 0.5, h * 0.45, th.near.shade(1.2), &pal::INK, 2.5);
        // The circles end slightly above the baseline; this flat strip closes the gaps beneath
        // them so the bush sits on the ground.
        c.rect(4, b - 6, w - 8, 6, th.near.shade(1.1));
    } else if (k == "flowers") {
        // The width serves as the seed, so pictures of one width share their stem heights and
        // other widths get others.
        Dice d(static_cast<unsigned>(w));
        for (int i = 0; i < 5; ++i) {
            const double x = w * (0.1 + 0.2 * i), top = b - h * (0.5 + 0.4 * d.next());
            c.line(x, b, x, top, pal::GREEN_DARK, 3);
            const Rgba petal = i % 2 ? pal::PINK : pal::GOLD;
            for (int p = 0; p < 5; ++p) {
                // Five petals, 72 degrees apart on a circle of radius 6; the centre is drawn over
                // them afterwards.
                const double t = p * 2 * M_PI / 5;
                c.circle(x + 6 * std::cos(t), top + 6 * std::sin(t), 5, petal, &pal::INK, 1);
            }
            c.circle(x, top, 3.5, pal::ORANGE);
        }
    } else if (k == "rock") {
        c.ellipse(cx, b - h * 0.4, w * 0.46, h * 0.4, th.groundDark.shade(1.3), &pal::INK, 2.5);
        c.ellipse(cx - w * 0.15, b - h * 0.55, w * 0.15, h * 0.1, hex(0xffffff, 0.25));
    } else if (k == "grass") {
        for (int i = 0; i < 7; ++i) {
            const double x = w * (0.08 + 0.14 * i);
            // The tip leans in a cycle of three, by -2, 2 and 6 from the blade's middle, while the
            // height alternates between 60 and 90 percent.
            const double blade[] = {x - 4, b, x + 2 + 4 * (i % 3 - 1), b - h * (0.6 + 0.3 * (i % 2)), x + 4, b};
            c.polygon(blade, 3, th.top, &pal::INK, 1.5);
        }
    } else if (k == "mushroom") {
        c.outlinedRound(cx - w * 0.12, b - h * 0.5, w * 0.24, h * 0.5, 5, pal::CREAM, pal::INK, 2);
        cairo_new_path(c.cr());
        // With y pointing down, the arc from pi to two pi passes over the top, so closing it gives
        // a dome with a flat underside.
        cairo_arc(c.cr(), cx, b - h * 0.45, w * 0.45, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        fillPath(c.cr(), pal::RED);
        // The fill consumed the path, so the cap is built once more for its outline.
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), cx, b - h * 0.45, w * 0.45, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        strokeInk(c.cr(), 2);
        c.circle(cx - w * 0.15, b - h * 0.65, 5, pal::WHITE);
        c.circle(cx + w * 0.18, b - h * 0.6, 4, pal::WHITE);
    } else if (k == "lantern") {
        // Unlike the standing decorations, the lantern hangs: its cord starts at the upper edge.
        c.line(cx, 0, cx, h * 0.2, pal::INK, 2);
        c.ellipse(cx, h * 0.5, w * 0.4, h * 0.3, pal::RED, &pal::INK, 2.5);
        c.ellipse(cx, h * 0.5, w * 0.2, h * 0.22, hex(0xffd96a, 0.6));
        c.rect(cx - w * 0.2, h * 0.18, w * 0.4, h * 0.06, pal::GOLD);
        c.rect(cx - w * 0.2, h * 0.77, w * 0.4, h * 0.06, pal::GOLD);
        c.line(cx, h * 0.83, cx, h - 3, pal::GOLD, 3);
    } else if (k == "lamp") {
        c.outlinedRound(cx - 4, h * 0.3, 8, h * 0.7 - 2, 3, pal::WOOD_DARK, pal::INK, 2);
        c.outlinedRound(cx - w * 0.35, h * 0.08, w * 0.7, h * 0.26, 6, pal::GOLD, pal::INK, 2.5);
        c.fillRound(cx - w * 0.22, h * 0.12, w * 0.44, h * 0.18, 4, hex(0xfff3a0));
        // The shine goes on last, so its faint colour also lies over the lamp and its post.
        c.circle(cx, h * 0.21, w * 0.5, hex(0xfff3a0, 0.18));
    } else if (k == "pillar") {
        c.outlinedRound(cx - w * 0.3, h * 0.12, w * 0.6, h * 0.88 - 2, 3, pal::RED, pal::INK, 2.5);
        c.outlinedRound(cx - w * 0.45, h * 0.05, w * 0.9, h * 0.1, 3, pal::GOLD, pal::INK, 2.5);
        c.outlinedRound(cx - w * 0.45, h * 0.86, w * 0.9, h * 0.12, 3, pal::GOLD, pal::INK, 2.5);
    } else if (k == "gate") {
        c.outlinedRound(w * 0.12, h * 0.2, w * 0.12, h * 0.8 - 2, 3, pal::RED, pal::INK, 2.5);
        c.outlinedRound(w * 0.76, h * 0.2, w * 0.12, h * 0.8 - 2, 3, pal::RED, pal::INK, 2.5);
        c.outlinedRound(w * 0.02, h * 0.08, w * 0.96, h * 0.1, 4, pal::RED_DARK, pal::INK, 2.5);
        c.outlinedRound(w * 0.1, h * 0.26, w * 0.8, h * 0.07, 3, pal::RED, pal::INK, 2);
        // The plaque is drawn last because it overlaps both cross beams.
        c.outlinedRound(w * 0.4, h * 0.14, w * 0.2, h * 0.14, 3, pal::GOLD, pal::INK, 2);
    } else if (k == "cloudpuff") {
        c.ellipse(cx, h * 0.6, w * 0.45, h * 0.3, hex(0xffffff, 0.9), &pal::INK, 2);
        c.ellipse(cx - w * 0.15, h * 0.45, w * 0.22, h * 0.25, hex(0xffffff, 0.95));
        c.ellipse(cx + w * 0.15, h * 0.4, w * 0.25, h * 0.3, hex(0xffffff, 0.95));
    } else if (k == "cactus") {
        // The corner radius is half the width, which makes the ends of the trunk and arms fully
        // round.
        c.outlinedRound(cx - w * 0.12, h * 0.1, w * 0.24, h * 0.9 - 2, w * 0.12, pal::GREEN_DARK, pal::INK, 2.5);
        c.outlinedRound(cx - w * 0.42, h * 0.35, w * 0.18, h * 0.3, w * 0.09, pal::GREEN_DARK, pal::INK, 2.5);
        c.outlinedRound(cx + w * 0.24, h * 0.25, w * 0.18, h * 0.3, w * 0.09, pal::GREEN_DARK, pal::INK, 2.5);
    } else if (k == "flame") {
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), cx, 3);
        // Two mirrored curves run from the tip to the foot and back. Their control points lie
        // outside the picture, but the curve itself bulges only to about 0.41 of the width from
        // the middle.
        cairo_curve_to(c.cr(), cx + w * 0.6, h * 0.4, cx + w * 0.5, b, cx, b);
        cairo_curve_to(c.cr(), cx - w * 0.5, b, cx - w * 0.6, h * 0.4, cx, 3);
        fillPath(c.cr(), pal::ORANGE);
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), cx, h * 0.35);
        cairo_curve_to(c.cr(), cx + w * 0.3, h * 0.6, cx + w * 0.25, b, cx, b);
        cairo_curve_to(c.cr(), cx - w * 0.25, b, cx - w * 0.3, h * 0.6, cx, h * 0.35);
        fillPath(c.cr(), hex(0xffe066));
    } else if (k == "bones") {
        c.ellipse(cx, b - h * 0.2, w * 0.45, h * 0.2, th.groundDark.shade(1.2));
        c.circle(cx - w * 0.1, b - h * 0.45, h * 0.25, pal::BONE, &pal::INK, 2);
        c.circle(cx - w * 0.18, b - h * 0.47, h * 0.06, pal::INK);
        c.circle(cx - w * 0.02, b - h * 0.47, h * 0.06, pal::INK);
        c.line(cx + w * 0.1, b - h * 0.2, cx + w * 0.4, b - h * 0.35, pal::BONE, 6);
    } else if (k == "crystal") {
        const double s1[] = {
            cx - w * 0.1,  b, cx - w * 0.25, b - h * 0.5, cx - w * 0.05, b - h * 0.95, cx + w * 0.12, b - h * 0.5,
            cx + w * 0.05, b};
        const double s2[] = {cx + w * 0.05, b, cx + w * 0.2, b - h * 0.55, cx + w * 0.38, b - h * 0.3, cx + w * 0.3, b};
        // The smaller crystal is drawn first so that the main one stands in front of it.
        c.polygon(s2, 4, th.accent.shade(0.85), &pal::INK, 2);
        c.polygon(s1, 5, th.accent, &pal::INK, 2);
    } else if (k == "sign") {
        c.outlinedRound(cx - 4, h * 0.35, 8, h * 0.65 - 2, 3, pal::WOOD_DARK, pal::INK, 2);
        c.outlinedRound(w * 0.08, h * 0.1, w * 0.84, h * 0.32, 5, pal::WOOD, pal::INK, 2.5);
        c.text(a.str(2, "GO"), cx, h * 0.26, h * 0.18, pal::CREAM, hex(0, 0), w * 0.7);
    } else if (k == "stump") {
        c.outlinedRound(cx - w * 0.35, b - h * 0.7, w * 0.7, h * 0.7, 6, pal::WOOD, pal::INK, 2.5);
        c.ellipse(cx, b - h * 0.7, w * 0.35, h * 0.12, pal::WOOD.shade(1.3), &pal::INK, 2);
    } else if (k == "pagoda") {
        for (int i = 0; i < 3; ++i) {
            // Storeys go from the bottom up and shrink in width from 0.8 to 0.62 to 0.44. Each
            // upper storey covers the tip of the roof beneath it, so the order matters.
            const double y = b - h * (0.28 + 0.27 * i), ww = w * (0.8 - 0.18 * i);
            c.rect(cx - ww * 0.35, y, ww * 0.7, h * 0.25, th.far.shade(1.3));
            const double roof[] = {cx - ww / 2, y + 6, cx, y - h * 0.1, cx + ww / 2, y + 6};
            c.polygon(roof, 3, pal::RED_DARK, &pal::INK, 2);
        }
    } else {
        return false;
    }
    return true;
}

// bridge THEME KIND: flat (a plank bridge over a pit) or slope (a ramp rising to the right).
bool bridge(ArtCanvas& c, const RecipeArgs& a)
{
    const Theme& th = theme(a.integer(0, 0));
    const double w = c.width(), h = c.height();
    const bool slope = a.str(1) == "slope";
    // The heights of the deck's left and right ends. A ramp's left end leaves 20 below it, enough
    // for the deck's depth of 14 plus its outline.
    const double y0 = slope ? h - 20 : 6, y1 = 6;
    const double deck[] = {0, y0, w, y1, w, y1 + 14, 0, y0 + 14};
    c.polygon(deck, 4, pal::WOOD, &pal::INK, 2.5);
    for (double x = 12; x < w; x += 20) {
        // Follows the deck's top line by interpolating between its ends: a ramp in a picture 100
        // high goes from y 80 to y 6 and is at 43 halfway.
        const double y = y0 + (y1 - y0) * x / w;
        c.line(x, y + 2, x, y + 12, pal::WOOD_DARK, 2);
    }
    c.line(0, y0 + 7, w, y1 + 7, th.top.alpha(0.0), 1);
    for (double x = 10; x < w; x += 40) {
        const double y = y0 + (y1 - y0) * x / w;
        // Posts hang 26 below the deck but stop 2 above the lower edge, so at the low end of a
        // ramp only a stub remains.
        c.line(x, y + 14, x, std::min(h - 2, y + 40), pal::WOOD_DARK, 4);
    }
    return true;
}

// barrier PART CODE: the gate to slide under, in three layers: back post, beam, front post.
bool barrier(ArtCanvas& c, const RecipeArgs& a)
{
    const std::string part = a.str(0);
    const double w = c.width(), h = c.height();
    if (part == "back") {
        c.outlinedRound(w * 0.6, 4, w * 0.14, h - 8, 4, pal::WOOD_DARK, pal::INK, 2.5);
    } else if (part == "front") {
        c.outlinedRound(w * 0.22, 4, w * 0.16, h - 8, 4, pal::WOOD, pal::INK, 2.5);
        c.outlinedRound(w * 0.18, h - 16, w * 0.24, 12, 3, pal::GREY_DARK, pal::INK, 2);
    } else if (part == "beam") {
        // The beam hangs at the top of its picture with short spikes; the picture is centred on
        // the barrier's height, so the open lower part is the gap a sliding runner passes through.
        const double bar = 34, spikeLen = 16;
        c.outlinedRound(2, 4, w - 4, bar, 6, pal::RED, pal::INK, 2.5);
        for (double x = 14; x < w - 10; x += 22) {
            // The spikes begin 1 inside the bar's lower edge at 38, so no gap shows, and their
            // tips end at 54.
            const double spike[] = {x - 6, bar + 3, x, bar + 4 + spikeLen, x + 6, bar + 3};
            c.polygon(spike, 3, pal::GREY.shade(1.2), &pal::INK, 2);
        }
        c.text("!", w / 2, 4 + bar / 2, bar * 0.8, pal::GOLD, pal::INK);
    } else {
        return false;
    }
    return true;
}

// stagecard STAGE NAME: the picture of a stage on the stage carousel.
bool stageCard(ArtCanvas& c, const RecipeArgs& a)
{
    const int t = a.integer(0, 0);
    const Theme& th = theme(t);
    const double w = c.width(), h = c.height();
    // The clip keeps the scenery inside the rounded card. It must be lifted before the name plate,
    // which is drawn on its own without the card's clip.
    cairo_save(c.cr());
    c.roundRectPath(4, 4, w - 8, h - 8, 16);
    cairo_clip(c.cr());
    c.gradientRound(0, 0, w, h, 0, th.skyTop, th.skyBottom);
    // The stage number is part of the seed, so every stage has its own ridge.
    mountains(c, h * 0.7, h * 0.4, 3, th.far, 5 + t, t == 3);
    c.rect(0, h * 0.72, w, h * 0.28, th.ground);
    // The band starts above the ground and is 8 high, so it hides the strip between the two in
    // cards up to 400 high.
    c.rect(0, h * 0.7, w, 8, th.top);
    cairo_restore(c.cr());
    // The carousel lays its frame over the edge; the name stands on a plate along the top, clear
    // of the lock in the top right corner and of the price plate along the bottom.
    c.outlinedRound(w * 0.1, h * 0.1, w * 0.66, h * 0.2, 8, pal::WOOD, pal::INK, 2.5);
    c.text(a.str(1), w * 0.43, h * 0.2, h * 0.12, pal::WHITE, pal::INK, w * 0.6);
    return true;
}

// ---- small effects ----------------------------------------------------------------------------

// burst COLOUR: a star of a hit.
bool burst(ArtCanvas& c, const RecipeArgs& a)
{
    // The margin of 2 keeps the outline of the points inside the picture.
    const double r = std::min(c.width(), c.height()) / 2 - 2;
    c.star(c.width() / 2.0, c.height() / 2.0, r, r * 0.45, 9, a.color(0, pal::GOLD), &pal::INK, 2);
    c.star(c.width() / 2.0, c.height() / 2.0, r * 0.5, r * 0.25, 9, pal::WHITE, nullptr, 0);
    return true;
}

// puff COLOUR: a round puff of dust or smoke.
bool puff(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba col = a.color(0, pal::CREAM);
    // Centres follow width and height but radii only the height, so the three circles stay round
    // in any proportion. Where they overlap, the puff looks denser.
    c.circle(w * 0.35, h * 0.6, h * 0.32, col.alpha(0.85));
    c.circle(w * 0.62, h * 0.55, h * 0.38, col.alpha(0.85));
    c.circle(w * 0.5, h * 0.38, h * 0.3, col.shade(1.1).alpha(0.9));
    return true;
}

// spark COLOUR: a four-pointed twinkle.
bool spark(ArtCanvas& c, const RecipeArgs& a)
{
    const double r = std::min(c.width(), c.height()) / 2 - 1;
    c.circle(c.width() / 2.0, c.height() / 2.0, r * 0.6, a.color(0, pal::GOLD).alpha(0.35));
    // The small inner radius makes the four points thin; there is no outline, so a margin of 1 is
    // enough.
    c.star(c.width() / 2.0, c.height() / 2.0, r, r * 0.22, 4, a.color(0, pal::GOLD), nullptr, 0);
    c.circle(c.width() / 2.0, c.height() / 2.0, r * 0.18, pal::WHITE);
    return true;
}

// glow COLOUR: a soft round glow (bubbles, shines).
bool glow(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba col = a.color(0, pal::SKY);
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    // Word 1 sets the opacity of the middle and word 2 that of a ring at 80 percent of the radius.
    // The defaults of 0.15 and 0.45 make the rim stronger than the middle, like a bubble.
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, a.num(1, 0.15));
    cairo_pattern_add_color_stop_rgba(p, 0.8, col.r, col.g, col.b, a.num(2, 0.45));
    // The last stop is transparent and extends outwards, so the corners of the rectangle filled
    // below stay empty.
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_rectangle(c.cr(), 0, 0, w, h);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
    return true;
}

// box COLOUR: the item box that carries an item icon.
bool itemBox(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    const Rgba col = a.color(0, pal::RED);
    // Both discs are see-through, so an icon placed behind the box would still show; the white rim
    // gives it its edge.
    c.circle(w / 2, h / 2, std::min(w, h) / 2 - 2, col.alpha(0.3));
    c.circle(w / 2, h / 2, std::min(w, h) / 2 - 6, hex(0xffffff, 0.25), &pal::WHITE, 3);
    c.ellipse(w * 0.36, h * 0.3, w * 0.12, h * 0.07, hex(0xffffff, 0.7));
    return true;
}

}  // namespace

// Puts this family under the names that image lines use. All families share one map and add()
// overwrites, so a name that another family also registers belongs to whichever was added last.
void addSceneryRecipes(RecipeBook& book)
{
    book.add("ground", ground);
    book.add("sky", sky);
    book.add("strip", strip);
    book.add("layer", layer);
    book.add("deco", deco);
    book.add("bridge", bridge);
    book.add("barrier", barrier);
    book.add("stagecard", stageCard);
    book.add("burst", burst);
    book.add("puff", puff);
    book.add("spark", spark);
    book.add("glow", glow);
    book.add("box", itemBox);
}

}  // namespace art
