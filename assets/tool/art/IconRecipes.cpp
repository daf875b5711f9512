// Icons: coins, gems, the items of the run, and the symbols on buttons. Each icon is drawn in a
// 100 x 100 box that is scaled to the place it is given.
#include <cairo.h>

#include <cmath>
#include <map>

#include "assets/tool/art/RecipeBook.h"

namespace art {

namespace {

// This width is scaled with the rest of the icon: at size 50 the 4.5 outline comes out 2.25 wide.
constexpr double LW = 4.5;  // outline width in the 100-unit box

using IconFn = void (*)(ArtCanvas&);

// The upper bulb is painted over the lower one and hides its top at y 41. The red cord follows
// both bulbs, so that it lies across the waist where they meet.
void gourd(ArtCanvas& c)
{
    c.ellipse(50, 68, 30, 27, pal::ORANGE, &pal::INK, LW);
    c.ellipse(50, 34, 19, 17, pal::ORANGE, &pal::INK, LW);
    c.rect(40, 44, 20, 6, pal::ORANGE);
    c.line(36, 47, 64, 47, pal::RED_DARK, 6);
    c.outlinedRound(45, 6, 10, 13, 3, pal::WOOD, pal::INK, 3);
    c.ellipse(38, 60, 7, 11, hex(0xffffff, 0.35));
}

void cloud(ArtCanvas& c)
{
    const Rgba body = pal::WHITE;
    c.circle(30, 58, 20, body, &pal::INK, LW);
    c.circle(52, 44, 25, body, &pal::INK, LW);
    c.circle(72, 58, 19, body, &pal::INK, LW);
    // Hides the lower parts of the outlines that the three circles draw inside one another. It has
    // to come after the circles and before the base line, or it would paint over that line.
    c.fillRound(18, 54, 66, 22, 11, body);
    c.line(20, 76, 82, 76, pal::INK, LW);
    // the swirl of an auspicious cloud
    cairo_new_path(c.cr());
    // Since y grows downwards, cairo_arc turns clockwise in the picture: from 36 degrees, at the
    // lower right, round the left side to 288, near the top. The curl stays open on the right.
    cairo_arc(c.cr(), 52, 48, 9, M_PI * 0.2, M_PI * 1.6);
    cairo_set_source_rgba(c.cr(), pal::SKY.r * 0.7, pal::SKY.g * 0.7, pal::SKY.b, 1);
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
}

void halo(ArtCanvas& c)
{
    // Twelve rays, 30 degrees apart, run from radius 30 to radius 46. With i = 3, t is 90 degrees
    // and the ray goes from (50, 80) down to (50, 96). They come before the disc of radius 30,
    // whose outline then covers their inner ends.
    for (int i = 0; i < 12; ++i) {
        const double t = i * M_PI / 6;
        c.line(50 + 30 * std::cos(t), 50 + 30 * std::sin(t), 50 + 46 * std::cos(t), 50 + 46 * std::sin(t), pal::GOLD,
               5);
    }
    c.circle(50, 50, 30, pal::GOLD, &pal::INK, LW);
    c.circle(50, 50, 19, pal::CREAM, &pal::INK, 3);
    c.circle(50, 50, 9, pal::GOLD.shade(1.3));
}

void shield(ArtCanvas& c)
{
    const double pts[] = {50, 6, 88, 20, 84, 58, 50, 94, 16, 58, 12, 20};
    // The array holds x, y pairs and the count is of points, not numbers: 12 numbers make 6
    // points. Change both together, as too high a count would read past the array.
    c.polygon(pts, 6, pal::BLUE, &pal::INK, LW);
    const double in[] = {50, 18, 76, 28, 73, 56, 50, 80, 27, 56, 24, 28};
    c.polygon(in, 6, pal::SKY, nullptr, 0);
    c.star(50, 48, 18, 8, 5, pal::GOLD, &pal::INK, 3);
}

void peach(ArtCanvas& c)
{
    // The leaves come first so that the fruit lies over them.
    c.ellipse(30, 22, 16, 8, pal::GREEN, &pal::INK, 3);
    c.ellipse(66, 20, 16, 8, pal::GREEN, &pal::INK, 3);
    const double pts[] = {50, 20, 80, 42, 82, 68, 50, 92, 18, 68, 20, 42};
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 50, 24);
    // The two curves mirror each other about x = 50 (85 against 15, 100 against 0), so a change to
    // one side needs the matching change on the other.
    cairo_curve_to(c.cr(), 85, 10, 100, 70, 50, 92);
    cairo_curve_to(c.cr(), 0, 70, 15, 10, 50, 24);
    cairo_close_path(c.cr());
    cairo_set_source_rgba(c.cr(), pal::PINK.r, pal::PINK.g, pal::PINK.b, 1);
    // The path must survive the fill, because the stroke below draws the outline along it; a plain
    // cairo_fill would clear it. Stroking second also keeps the inner half of the outline visible.
    // The other filled and outlined cairo paths here follow the same order.
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), LW);
    cairo_stroke(c.cr());
    (void)pts;
    c.ellipse(62, 60, 14, 20, pal::RED.alpha(0.45));
    c.line(50, 28, 50, 80, pal::RED_DARK.alpha(0.5), 3);
}

void meat(ArtCanvas& c)
{
    // The shaft ends at (40, 60), inside the meat's ellipse, which is drawn later and hides that
    // end. The two knobs cover the other end.
    c.line(20, 80, 40, 60, pal::BONE, 12);
    c.circle(16, 78, 7, pal::BONE, &pal::INK, 3);
    c.circle(22, 86, 7, pal::BONE, &pal::INK, 3);
    c.ellipse(60, 42, 32, 26, pal::RED_DARK.shade(1.2), &pal::INK, LW);
    c.ellipse(56, 38, 20, 14, pal::ORANGE.shade(0.9));
}

// The table of icons takes functions with the canvas as their one argument, so shapes that need a
// place and a size are wrapped like this.
void coinIcon(ArtCanvas& c) { c.coin(50, 50, 42); }
void diamondIcon(ArtCanvas& c) { c.diamond(50, 50, 44); }

void doubleGold(ArtCanvas& c)
{
    c.coin(38, 56, 32);
    c.coin(62, 42, 32);
    c.outlinedRound(52, 62, 44, 30, 10, pal::RED, pal::INK, 3);
    // (74, 77) is the middle of the red plate: 52 + 44 / 2 and 62 + 30 / 2. Move the two together.
    c.text("x2", 74, 77, 22, pal::WHITE, pal::INK);
}

void goldPile(ArtCanvas& c)
{
    c.coin(32, 64, 28);
    c.coin(68, 64, 28);
    // Comes last so that the upper coin overlaps the two below it.
    c.coin(50, 40, 30);
}

void lock(ArtCanvas& c)
{
    cairo_new_path(c.cr());
    // From pi to 2 pi is the upper half of the circle, as y grows downwards. Both ends stop at y
    // 40, where the body begins, and the body's outline then covers the joint.
    cairo_arc(c.cr(), 50, 40, 22, M_PI, 2 * M_PI);
    cairo_set_source_rgba(c.cr(), pal::GREY_DARK.r, pal::GREY_DARK.g, pal::GREY_DARK.b, 1);
    cairo_set_line_width(c.cr(), 12);
    cairo_stroke(c.cr());
    c.outlinedRound(18, 40, 64, 50, 10, pal::GOLD, pal::INK, LW);
    c.circle(50, 60, 7, pal::INK);
    c.rect(47, 62, 6, 16, pal::INK);
}

// Shared by the plain and the struck-out icon, so both show the same note. The red bar is drawn
// last to lie on top.
void note(ArtCanvas& c, bool off)
{
    c.line(40, 72, 40, 20, pal::INK, 7);
    c.line(40, 20, 74, 12, pal::INK, 9);
    c.line(74, 12, 74, 62, pal::INK, 7);
    c.ellipse(32, 74, 13, 10, pal::INK);
    c.ellipse(66, 64, 13, 10, pal::INK);
    if (off) c.line(14, 14, 86, 86, pal::RED, 9);
}
void music(ArtCanvas& c) { note(c, false); }
void musicOff(ArtCanvas& c) { note(c, true); }

// The cone is common to both states. When off, the red cross takes the place of the sound waves,
// hence the early return before the loop.
void speaker(ArtCanvas& c, bool off)
{
    const double pts[] = {14, 38, 32, 38, 56, 16, 56, 84, 32, 62, 14, 62};
    c.polygon(pts, 6, pal::INK, nullptr, 0);
    if (off) {
        c.line(66, 36, 90, 64, pal::RED, 8);
        c.line(90, 36, 66, 64, pal::RED, 8);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(c.cr());
        // The waves have radii 16 and 30 and open about 51 degrees to either side of the x axis.
        // The new path before each arc matters because cairo_arc joins its start to a current
        // point, if there is one, with a straight line.
        cairo_arc(c.cr(), 56, 50, 16 + 14 * i, -M_PI / 3.5, M_PI / 3.5);
        cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
        cairo_set_line_width(c.cr(), 6);
        cairo_stroke(c.cr());
    }
}
void sound(ArtCanvas& c) { speaker(c, false); }
void soundOff(ArtCanvas& c) { speaker(c, true); }

void starIcon(ArtCanvas& c) { c.star(50, 52, 44, 19, 5, pal::GOLD, &pal::INK, LW); }

void check(ArtCanvas& c)
{
    c.circle(50, 50, 42, pal::GREEN, &pal::INK, LW);
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 28, 52);
    cairo_line_to(c.cr(), 44, 68);
    cairo_line_to(c.cr(), 74, 34);
    cairo_set_source_rgba(c.cr(), 1, 1, 1, 1);
    cairo_set_line_width(c.cr(), 11);
    // Cap and join stay set in the cairo state after this function. The save and restore in
    // drawIcon keep them from reaching whatever is drawn next.
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c.cr());
}

void arrow(ArtCanvas& c)
{
    const double pts[] = {14, 36, 52, 36, 52, 14, 90, 50, 52, 86, 52, 64, 14, 64};
    c.polygon(pts, 7, pal::GOLD, &pal::INK, LW);
}

void pause(ArtCanvas& c)
{
    c.outlinedRound(24, 18, 18, 64, 6, pal::WHITE, pal::INK, LW);
    c.outlinedRound(58, 18, 18, 64, 6, pal::WHITE, pal::INK, LW);
}

void play(ArtCanvas& c)
{
    const double pts[] = {30, 16, 82, 50, 30, 84};
    c.polygon(pts, 3, pal::WHITE, &pal::INK, LW);
}

void gear(ArtCanvas& c)
{
    // The inner radius of 34 is close to the outer 44, so the star's eight points look like short
    // teeth. The disc of radius 26 fits inside them.
    c.star(50, 50, 44, 34, 8, pal::GREY, &pal::INK, LW);
    c.circle(50, 50, 26, pal::GREY.shade(1.2), &pal::INK, 3);
    c.circle(50, 50, 11, pal::INK);
}

void help(ArtCanvas& c)
{
    c.circle(50, 50, 42, pal::BLUE, &pal::INK, LW);
    c.text("?", 50, 52, 62, pal::WHITE, pal::INK);
}

void exitIcon(ArtCanvas& c)
{
    c.outlinedRound(16, 14, 44, 72, 6, pal::WOOD, pal::INK, LW);
    c.circle(50, 52, 4, pal::GOLD);
    // The arrow starts at x 56, inside the door's right edge at 60, so it seems to come out of the
    // door.
    const double pts[] = {56, 40, 72, 40, 72, 28, 92, 50, 72, 72, 72, 60, 56, 60};
    c.polygon(pts, 7, pal::RED, &pal::INK, 3.5);
}

void trophy(ArtCanvas& c)
{
    cairo_new_path(c.cr());
    // Both handles are one path: cairo joins the end of the first arc, (24, 22), to the start of
    // the second, (76, 22). The cup is filled afterwards and hides that line, so it has to stay
    // behind the cup.
    cairo_arc(c.cr(), 24, 34, 12, M_PI / 2, M_PI * 1.5);
    cairo_arc(c.cr(), 76, 34, 12, -M_PI / 2, M_PI / 2);
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 22, 14);
    cairo_line_to(c.cr(), 78, 14);
    cairo_curve_to(c.cr(), 78, 50, 64, 62, 50, 62);
    cairo_curve_to(c.cr(), 36, 62, 22, 50, 22, 14);
    cairo_set_source_rgba(c.cr(), pal::GOLD.r, pal::GOLD.g, pal::GOLD.b, 1);
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), LW);
    cairo_stroke(c.cr());
    c.rect(44, 62, 12, 14, pal::GOLD_DARK);
    c.outlinedRound(28, 74, 44, 14, 4, pal::WOOD, pal::INK, 3.5);
    c.star(50, 34, 12, 5, 5, pal::WHITE, nullptr, 0);
}

void scroll(ArtCanvas& c)
{
    c.outlinedRound(20, 16, 60, 68, 4, pal::PAPER, pal::INK, LW);
    // The rods follow the paper because they cover its top and bottom edges, at y 16 and 84.
    c.outlinedRound(12, 10, 76, 12, 6, pal::WOOD, pal::INK, 3.5);
    c.outlinedRound(12, 78, 76, 12, 6, pal::WOOD, pal::INK, 3.5);
    // The lines lie at y 34, 45, 56 and 67. Odd ones end at x 58 instead of 70, which gives the
    // ragged edge of written text.
    for (int i = 0; i < 4; ++i) c.line(30, 34 + 11 * i, 70 - (i % 2) * 12, 34 + 11 * i, pal::WOOD_DARK, 4);
}

void stats(ArtCanvas& c)
{
    c.outlinedRound(10, 10, 80, 80, 10, pal::CREAM, pal::INK, LW);
    // The bars stand on one base line: y plus height is 80 for all three (52 + 28, 34 + 46, 22 +
    // 58). To change a bar's height, move its y by the same amount.
    c.outlinedRound(20, 52, 14, 28, 2, pal::BLUE, pal::INK, 3);
    c.outlinedRound(43, 34, 14, 46, 2, pal::GREEN, pal::INK, 3);
    c.outlinedRound(66, 22, 14, 58, 2, pal::RED, pal::INK, 3);
}

void medal(ArtCanvas& c)
{
    const double l[] = {30, 6, 46, 6, 58, 46, 42, 46};
    const double r[] = {70, 6, 54, 6, 42, 46, 58, 46};
    c.polygon(l, 4, pal::RED, &pal::INK, 3);
    c.polygon(r, 4, pal::BLUE, &pal::INK, 3);
    // The disc reaches up to y 36 and so covers the ribbons' lower ends at y 46; it must be drawn
    // after them.
    c.circle(50, 64, 28, pal::GOLD, &pal::INK, LW);
    c.star(50, 64, 16, 7, 5, pal::GOLD_DARK, nullptr, 0);
}

void mail(ArtCanvas& c)
{
    c.outlinedRound(10, 22, 80, 56, 8, pal::WHITE, pal::INK, LW);
    cairo_new_path(c.cr());
    // Left open on purpose of shape: closing the path would add a line across the top of the flap.
    cairo_move_to(c.cr(), 14, 26);
    cairo_line_to(c.cr(), 50, 54);
    cairo_line_to(c.cr(), 86, 26);
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), LW);
    cairo_stroke(c.cr());
}

// Draws a head and shoulders centred on x, with s = 1 as full size. Head and body shrink towards y
// 50 and y 60, so a smaller person stays near the same height: with s = 0.85 the head's centre
// moves from 36 to 36 * 0.85 + 0.15 * 50 = 38.1, and the body's top from 56 to 56.6.
void person(ArtCanvas& c, double x, double s, const Rgba& col)
{
    c.circle(x, 36 * s + (1 - s) * 50, 16 * s, col, &pal::INK, 3.5);
    c.roundRectPath(x - 26 * s, 56 * s + (1 - s) * 60, 52 * s, 34 * s, 16 * s);
    cairo_set_source_rgba(c.cr(), col.r, col.g, col.b, 1);
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), 3.5);
    cairo_stroke(c.cr());
}

void friends(ArtCanvas& c)
{
    // The smaller figure goes first, so the one in front overlaps its shoulder.
    person(c, 66, 0.85, pal::BLUE);
    person(c, 40, 1.0, pal::ORANGE);
}

void addFriend(ArtCanvas& c)
{
    person(c, 42, 1.0, pal::GREEN);
    c.circle(76, 30, 16, pal::GOLD, &pal::INK, 3);
    c.text("+", 76, 31, 28, pal::WHITE, pal::INK);
}

void search(ArtCanvas& c)
{
    // The handle begins at (60, 60), within the lens of radius 28 around (42, 42), and the lens
    // drawn next hides that end.
    c.line(60, 60, 86, 86, pal::WOOD_DARK, 14);
    c.circle(42, 42, 28, pal::SKY, &pal::INK, 7);
    c.ellipse(34, 34, 8, 5, hex(0xffffff, 0.7));
}

void chat(ArtCanvas& c)
{
    c.outlinedRound(8, 14, 84, 56, 18, pal::WHITE, pal::INK, LW);
    const double tail[] = {26, 66, 24, 88, 46, 68};
    c.polygon(tail, 3, pal::WHITE, &pal::INK, 3);
    // Paints over the outline along the tail's top edge, so that bubble and tail look like one
    // shape. It has to follow the tail.
    c.rect(26, 60, 22, 8, pal::WHITE);
    for (int i = 0; i < 3; ++i) c.circle(30 + 20 * i, 42, 6, pal::INK);
}

void swords(ArtCanvas& c)
{
    c.line(18, 18, 76, 76, pal::GREY, 9);
    c.line(82, 18, 24, 76, pal::GREY, 9);
    // The guards cross the blades at right angles near their lower ends: this one has its middle
    // at (71, 69), on the blade that runs down to (76, 76). The next line is its mirror image
    // about x = 50.
    c.line(62, 78, 80, 60, pal::WOOD_DARK, 8);
    c.line(38, 78, 20, 60, pal::WOOD_DARK, 8);
    c.circle(50, 47, 6, pal::GOLD, &pal::INK, 2);
}

void clock(ArtCanvas& c)
{
    c.circle(50, 52, 40, pal::WHITE, &pal::INK, LW + 1);
    c.line(50, 52, 50, 24, pal::INK, 6);
    c.line(50, 52, 70, 60, pal::INK, 6);
    // Covers the point where the two hands meet, so it is drawn after them.
    c.circle(50, 52, 5, pal::RED);
}

void exp(ArtCanvas& c)
{
    c.star(50, 50, 44, 28, 8, pal::PURPLE, &pal::INK, LW);
    c.text("EXP", 50, 51, 22, pal::WHITE, pal::INK);
}

// The status bar's level badge: a plain hexagon, as the bar draws the level's digits on its middle.
void level(ArtCanvas& c)
{
    const double pts[] = {50, 6, 88, 28, 88, 72, 50, 94, 12, 72, 12, 28};
    c.polygon(pts, 6, pal::BLUE, &pal::INK, LW);
}

void plus(ArtCanvas& c)
{
    c.circle(50, 50, 42, pal::GREEN, &pal::INK, LW);
    c.text("+", 50, 50, 70, pal::WHITE, pal::INK);
}

void gift(ArtCanvas& c)
{
    c.outlinedRound(12, 38, 76, 52, 6, pal::RED, pal::INK, LW);
    c.outlinedRound(8, 26, 84, 18, 5, pal::RED.shade(1.2), pal::INK, LW);
    // The ribbon runs from the lid's top at y 26 to the box's foot at y 90 (38 + 52), across both
    // parts, so it must follow them.
    c.rect(44, 26, 12, 64, pal::GOLD);
    c.ellipse(38, 20, 12, 8, pal::GOLD, &pal::INK, 3);
    c.ellipse(62, 20, 12, 8, pal::GOLD, &pal::INK, 3);
}

// Box, band and clasp are the same in both states, so swapping one icon for the other moves just
// the lid. Open, the lid ends at y 38 and leaves a gap above the box at 46, where the gold shows.
// Closed, it reaches down to y 52 and overlaps the box.
void chest(ArtCanvas& c, bool open)
{
    c.outlinedRound(10, 46, 80, 44, 6, pal::WOOD, pal::INK, LW);
    if (open) {
        c.outlinedRound(10, 14, 80, 24, 8, pal::WOOD.shade(1.15), pal::INK, LW);
        c.ellipse(50, 46, 34, 8, pal::GOLD.shade(1.2));
        c.star(40, 40, 8, 3, 4, pal::WHITE, nullptr, 0);
    } else {
        c.outlinedRound(10, 26, 80, 26, 10, pal::WOOD.shade(1.15), pal::INK, LW);
    }
    c.rect(10, 60, 80, 7, pal::GOLD_DARK);
    c.outlinedRound(42, 52, 16, 20, 3, pal::GOLD, pal::INK, 3);
}
void chestClosed(ArtCanvas& c) { chest(c, false); }
void chestOpen(ArtCanvas& c) { chest(c, true); }

void cart(ArtCanvas& c)
{
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 6, 20);
    cairo_line_to(c.cr(), 20, 20);
    cairo_line_to(c.cr(), 30, 66);
    cairo_line_to(c.cr(), 80, 66);
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    // The basket lies over the frame, so the slanted bar shows above and below it but not through
    // it.
    const double bin[] = {22, 28, 90, 28, 82, 58, 30, 58};
    c.polygon(bin, 4, pal::ORANGE, &pal::INK, LW);
    c.circle(36, 80, 8, pal::INK);
    c.circle(74, 80, 8, pal::INK);
}

void cross(ArtCanvas& c)
{
    c.circle(50, 50, 42, pal::RED, &pal::INK, LW);
    c.line(34, 34, 66, 66, pal::WHITE, 11);
    c.line(66, 34, 34, 66, pal::WHITE, 11);
}

void heart(ArtCanvas& c)
{
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 50, 88);
    cairo_curve_to(c.cr(), 0, 54, 14, 8, 50, 30);
    cairo_curve_to(c.cr(), 86, 8, 100, 54, 50, 88);
    cairo_set_source_rgba(c.cr(), pal::RED.r, pal::RED.g, pal::RED.b, 1);
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), LW);
    cairo_stroke(c.cr());
}

void home(ArtCanvas& c)
{
    const double roof[] = {50, 8, 92, 46, 8, 46};
    c.outlinedRound(20, 40, 60, 48, 4, pal::CREAM, pal::INK, LW);
    // The roof's lower edge at y 46 hides the top of the walls at y 40, so the roof follows the
    // walls.
    c.polygon(roof, 3, pal::RED, &pal::INK, LW);
    c.outlinedRound(42, 60, 16, 28, 3, pal::WOOD, pal::INK, 3);
}

void restart(ArtCanvas& c)
{
    cairo_new_path(c.cr());
    // Sweeps 324 degrees clockwise from the upper right to the top, (50, 22), and leaves a gap of
    // 36 degrees. The arrow head has its base on that end and points into the gap.
    cairo_arc(c.cr(), 50, 52, 30, -M_PI * 0.3, M_PI * 1.5);
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), 16);
    // The same arc is stroked twice: ink 16 wide, then white 9 wide on top. This leaves an ink rim
    // of (16 - 9) / 2 = 3.5 on either side, equal to the arrow head's outline. Without the
    // preserve the second stroke would have no path.
    cairo_stroke_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), pal::WHITE.r, pal::WHITE.g, pal::WHITE.b, 1);
    cairo_set_line_width(c.cr(), 9);
    cairo_stroke(c.cr());
    const double head[] = {50, 6, 70, 22, 50, 38};
    c.polygon(head, 3, pal::WHITE, &pal::INK, 3.5);
}

void fist(ArtCanvas& c)
{
    c.outlinedRound(24, 26, 54, 50, 14, pal::SKIN, pal::INK, LW);
    for (int i = 0; i < 3; ++i) c.line(40 + 13 * i, 30, 40 + 13 * i, 46, pal::INK, 3);
    c.outlinedRound(12, 44, 22, 18, 8, pal::SKIN, pal::INK, 3.5);
}

void flag(ArtCanvas& c)
{
    c.line(24, 10, 24, 92, pal::WOOD_DARK, 7);
    const double f[] = {27, 12, 86, 26, 27, 46};
    c.polygon(f, 3, pal::RED, &pal::INK, 3.5);
}

void ticket(ArtCanvas& c)
{
    c.outlinedRound(8, 24, 84, 52, 8, pal::GOLD, pal::INK, LW);
    c.circle(8, 50, 9, hex(0, 0));
    c.line(66, 28, 66, 72, pal::INK, 2.5);
    c.text("1", 38, 51, 34, pal::WHITE, pal::INK);
}

void vs(ArtCanvas& c)
{
    c.star(50, 50, 48, 34, 12, pal::RED, &pal::INK, LW);
    c.text("VS", 50, 52, 36, pal::GOLD, pal::INK);
}

void boneIcon(ArtCanvas& c)
{
    c.line(26, 74, 74, 26, pal::BONE, 14);
    for (double dx : {-8.0, 8.0}) {
        c.circle(22 + dx * 0.7, 78 - dx * 0.7 + 2, 9, pal::BONE, &pal::INK, 3);
        c.circle(78 + dx * 0.7, 22 - dx * 0.7 - 2, 9, pal::BONE, &pal::INK, 3);
    }
}

void monkFood(ArtCanvas& c)
{
    // a bowl of rice
    c.ellipse(50, 44, 34, 20, pal::WHITE, &pal::INK, LW);
    // The bowl starts at y 50 and covers the lower part of the rice, which stays visible as a heap
    // above the rim.
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 12, 50);
    cairo_curve_to(c.cr(), 16, 94, 84, 94, 88, 50);
    // Closing the path draws the bowl's straight rim from (88, 50) back to (12, 50).
    cairo_close_path(c.cr());
    cairo_set_source_rgba(c.cr(), pal::BLUE.r, pal::BLUE.g, pal::BLUE.b, 1);
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), LW);
    cairo_stroke(c.cr());
    c.line(26, 66, 74, 66, pal::WHITE, 4);
}

void dashIcon(ArtCanvas& c)
{
    // Three speed lines at y 30, 50 and 70; the middle one ends at x 32 instead of 40.
    for (int i = 0; i < 3; ++i) c.line(10, 30 + 20 * i, 40 - 8 * (i % 2), 30 + 20 * i, pal::SKY, 7);
    const double pts[] = {44, 20, 90, 50, 44, 80, 56, 50};
    c.polygon(pts, 4, pal::GOLD, &pal::INK, LW);
}

// Maps the names used in the picture sources to the drawing functions. A new icon needs its
// function and an entry here; without the entry drawIcon returns false for it. Some names differ
// from the function's, such as "rice" for monkFood.
const std::map<std::string, IconFn>& icons()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::map<std::string, IconFn> table = {
        {"gourd", gourd},
        {"cloud", cloud},
        {"halo", halo},
        {"shield", shield},
        {"peach", peach},
        {"meat", meat},
        {"coin", coinIcon},
        {"diamond", diamondIcon},
        {"doublegold", doubleGold},
        {"goldpile", goldPile},
        {"lock", lock},
        {"music", music},
        {"musicoff", musicOff},
        {"sound", sound},
        {"soundoff", soundOff},
        {"star", starIcon},
        {"check", check},
        {"arrow", arrow},
        {"pause", pause},
        {"play", play},
        {"gear", gear},
        {"help", help},
        {"exit", exitIcon},
        {"trophy", trophy},
        {"scroll", scroll},
        {"stats", stats},
        {"medal", medal},
        {"mail", mail},
        {"friends", friends},
        {"addfriend", addFriend},
        {"search", search},
        {"chat", chat},
        {"swords", swords},
        {"clock", clock},
        {"exp", exp},
        {"level", level},
        {"plus", plus},
        {"gift", gift},
        {"chest", chestClosed},
        {"chestopen", chestOpen},
        {"cart", cart},
        {"cross", cross},
        {"heart", heart},
        {"home", home},
        {"restart", restart},
        {"fist", fist},
        {"flag", flag},
        {"ticket", ticket},
        {"vs", vs},
        {"bone", boneIcon},
        {"rice", monkFood},
        {"dash", dashIcon},
    };
    return table;
}

// icon NAME [BACKGROUND-COLOUR]: the icon filling the picture, on a round frame when a colour is given.
bool iconRecipe(ArtCanvas& c, const RecipeArgs& a)
{
    // The largest square that fits, centred in the picture. For 200 x 120, s is 120, x is 40 and y
    // is 0; without a frame the icon is then drawn at (41, 1) with size 118.
    const double s = std::min(c.width(), c.height());
    const double x = (c.width() - s) / 2, y = (c.height() - s) / 2;
    Rgba bg;
    // A word that is no palette colour counts as no background: the icon is drawn without a frame
    // and no error is reported.
    if (a.size() > 1 && paletteColor(a.str(1), bg)) {
        // The radius leaves room for the outline: half of 2.5 beyond s / 2 - 1.5 still ends 0.25
        // inside the square. The icon takes the middle 70 percent, size 84 at (58, 18) in the 200
        // x 120 example.
        c.circle(c.width() / 2.0, c.height() / 2.0, s / 2 - 1.5, bg, &pal::INK, 2.5);
        return drawIcon(c, a.str(0), x + s * 0.15, y + s * 0.15, s * 0.7);
    }
    return drawIcon(c, a.str(0), x + 1, y + 1, s - 2);
}

// iconbutton BODY ICON [WORDS]: a button face with an icon on its left (or centre) and words.
bool iconButton(ArtCanvas& c, const RecipeArgs& a)
{
    // A missing or unknown colour word gives an orange face.
    c.buttonFace(0, 0, c.width(), c.height(), a.color(0, pal::ORANGE));
    const double h = c.height() - 6;
    const std::string words = a.str(2);
    // 0.36 is half of the icon's 0.72, which centres it across the button. The 0.14 above it
    // leaves the same space below, within h.
    if (words.empty()) return drawIcon(c, a.str(1), c.width() / 2.0 - h * 0.36, h * 0.14, h * 0.72);
    // An unknown icon name fails the recipe, though the face has been painted by then.
    if (!drawIcon(c, a.str(1), 8, h * 0.14, h * 0.72)) return false;
    // The words take what is left between the icon and the face's right end, a margin clear of
    // both, so they never touch the face's rim.
    const double left = 8 + h * 0.72 + 6, right = c.width() - 18;
    // On a 240 x 86 button h is 80 and the icon 57.6 wide, so left is 71.6 and right 222: the
    // words are centred on x 146.8 with 150.4 to fill.
    c.text(words, (left + right) / 2, h / 2 + 1, h * 0.44, pal::WHITE, pal::INK, right - left);
    return true;
}

}  // namespace

// An unknown name returns false before the canvas is touched.
bool drawIcon(ArtCanvas& c, const std::string& name, double x, double y, double size)
{
    auto it = icons().find(name);
    if (it == icons().end()) return false;
    cairo_save(c.cr());
    // Translate has to come before scale, so that x and y count in the caller's units. At (40, 10)
    // with size 50, the box's middle (50, 50) lands on (65, 35). In the other order x and y would
    // be halved too.
    cairo_translate(c.cr(), x, y);
    cairo_scale(c.cr(), size / 100.0, size / 100.0);
    it->second(c);
    cairo_restore(c.cr());
    return true;
}

// Called by the RecipeBook constructor; the names are the RECIPE words of the source lines.
void addIconRecipes(RecipeBook& book)
{
    book.add("icon", iconRecipe);
    book.add("iconbutton", iconButton);
}

}  // namespace art
