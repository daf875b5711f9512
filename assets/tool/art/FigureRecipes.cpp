// The figures: roles, enemies and effects, drawn in pieces that the skeletons hang on bones, and
// the weapons and headgear the wardrobe swaps.
#include <cairo.h>

#include <cmath>
#include <map>

#include "assets/tool/art/RecipeBook.h"

namespace art {

namespace {

// Outline width of the large shapes; small details pass their own, mostly thinner, widths.
constexpr double LW = 2.5;

// The rows of looks() fill these fields by position, so a new field or another order has to be
// carried through that whole table.
struct Look {
    Rgba fur;    // head and limbs
    Rgba face;   // face mask
    Rgba cloth;  // body
    Rgba trim;   // belt, cuffs
    Rgba legs;   // trousers
};

// The keys are the figure names part() accepts. The row "demon" must stay, because demonHead()
// fetches it with at(), which throws when the key is missing.
const std::map<std::string, Look>& looks()
{
    static const std::map<std::string, Look> table = {
        {"monkey", {pal::FUR, hex(0xf7d4a0), pal::RED, pal::GOLD, pal::GOLD_DARK}},
        {"pig", {pal::PIG, pal::PIG.shade(1.15), hex(0x3a3f8a), pal::GOLD, hex(0x3a3f8a).shade(0.8)}},
        {"monk", {pal::SKIN, pal::SKIN.shade(1.08), pal::ORANGE, pal::RED, pal::GOLD_DARK.shade(1.1)}},
        {"demon", {pal::BONE, pal::WHITE, pal::PURPLE, pal::PURPLE_DARK, pal::PURPLE_DARK}},
        {"imp", {hex(0x5fae4a), hex(0x9bd67e), hex(0x7a4422), pal::GOLD_DARK, hex(0x5c3a1c)}},
        {"wolf", {pal::GREY, pal::GREY.shade(1.4), hex(0x4a4f6a), pal::RED, hex(0x3a3f52)}},
        {"bull", {hex(0x5a3a2a), hex(0x8a6048), pal::RED_DARK, pal::GOLD, hex(0x3a2418)}},
        {"ghost", {hex(0x8ab0d8), hex(0xcfe3f5), hex(0x3d5a8a), pal::SKY, hex(0x2a3f66)}},
        {"spider", {hex(0x6a3a7a), hex(0xb58ac4), hex(0x2e1a38), pal::RED, hex(0x2e1a38)}},
        // the knocking wolf and bull: near-black fur in iron armour (cloth is the armour plate)
        {"wolfk", {hex(0x2e2a3a), hex(0x6a6478), hex(0x7d8796), pal::RED, hex(0x23202c)}},
        {"bullk", {hex(0x2e2a3a), hex(0x6a6478), hex(0x7d8796), pal::GOLD, hex(0x23202c)}},
    };
    return table;
}

// Paints the path the caller has just built and uses it up. The fill has to preserve the path when
// an outline follows, otherwise the stroke would find nothing left. The outline is opaque ink even
// around a translucent fill; lw 0 leaves it out.
void path(cairo_t* cr, const Rgba& fill, double lw)
{
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
    if (lw > 0) {
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, pal::INK.r, pal::INK.g, pal::INK.b, 1);
        cairo_set_line_width(cr, lw);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// gap runs from cx to each eye, so the two stand 2 * gap apart. Both pupils shift to the right by
// 0.3 r, the way the heads face: with r = 10 a pupil of radius 6 sits 3 to the right and still
// ends inside the white.
void eyes(ArtCanvas& c, double cx, double cy, double gap, double r)
{
    for (double s : {-1.0, 1.0}) {
        c.ellipse(cx + s * gap, cy, r, r * 1.25, pal::WHITE, &pal::INK, 1.5);
        c.circle(cx + s * gap + r * 0.3, cy + r * 0.15, r * 0.6, pal::BLACK);
        c.circle(cx + s * gap + r * 0.45, cy - r * 0.25, r * 0.22, pal::WHITE);
    }
}

// (cx, cy) is the centre of the circle, not of the mouth, which hangs r below it. With y down, the
// arc from 27 to 153 degrees runs through the bottom. The new path keeps the arc from being joined
// by a line to a point left over from earlier drawing.
void smile(ArtCanvas& c, double cx, double cy, double r)
{
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r, M_PI * 0.15, M_PI * 0.85);
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), 2);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c.cr());
}

// A head facing right, centred in the picture.
void head(ArtCanvas& c, const std::string& who, const Look& k)
{
    const double w = c.width(), h = c.height();
    // A 64 x 64 picture gives cx 32, cy 34 and r 29, and nearly everything below is a fraction of
    // r. helmet() repeats these three formulas to fit the iron to the head, so change them
    // together.
    const double cx = w / 2, cy = h / 2 + 2, r = std::min(w, h) / 2 - 3;
    if (who == "monkey") {
        c.circle(cx, cy, r, k.fur, &pal::INK, LW);
        // The mask is three curves going clockwise from the brow; the last one ends exactly where
        // the first began, so closing the path adds no visible edge.
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), cx - r * 0.1, cy - r * 0.55);
        cairo_curve_to(c.cr(), cx + r * 0.9, cy - r * 0.9, cx + r * 1.05, cy + r * 0.2, cx + r * 0.55, cy + r * 0.75);
        cairo_curve_to(c.cr(), cx + r * 0.1, cy + r * 1.0, cx - r * 0.65, cy + r * 0.7, cx - r * 0.55, cy + r * 0.1);
        cairo_curve_to(c.cr(), cx - r * 0.6, cy - r * 0.35, cx - r * 0.35, cy - r * 0.6, cx - r * 0.1, cy - r * 0.55);
        cairo_close_path(c.cr());
        path(c.cr(), k.face, 1.5);
        eyes(c, cx + r * 0.15, cy - r * 0.12, r * 0.3, r * 0.2);
        c.ellipse(cx + r * 0.5, cy + r * 0.3, r * 0.12, r * 0.08, pal::INK);
        smile(c, cx + r * 0.3, cy + r * 0.2, r * 0.35);
    } else if (who == "pig") {
        c.ellipse(cx, cy, r, r * 0.92, k.fur, &pal::INK, LW);
        eyes(c, cx + r * 0.05, cy - r * 0.25, r * 0.28, r * 0.16);
        c.ellipse(cx + r * 0.62, cy + r * 0.18, r * 0.32, r * 0.25, k.fur.shade(0.88), &pal::INK, 2);
        c.ellipse(cx + r * 0.55, cy + r * 0.18, r * 0.06, r * 0.1, pal::INK);
        c.ellipse(cx + r * 0.72, cy + r * 0.18, r * 0.06, r * 0.1, pal::INK);
        smile(c, cx + r * 0.15, cy + r * 0.35, r * 0.3);
        c.ellipse(cx - r * 0.45, cy + r * 0.3, r * 0.16, r * 0.1, pal::RED.alpha(0.35));
    } else if (who == "monk") {
        c.circle(cx, cy, r, k.fur, &pal::INK, LW);
        eyes(c, cx + r * 0.18, cy - r * 0.05, r * 0.3, r * 0.16);
        smile(c, cx + r * 0.25, cy + r * 0.3, r * 0.28);
        c.circle(cx + r * 0.2, cy - r * 0.55, r * 0.08, pal::RED);
        c.ellipse(cx - r * 0.3, cy + r * 0.35, r * 0.16, r * 0.1, pal::RED.alpha(0.3));
    } else if (who == "demon") {
        // Order makes the hairstyle: the face covers all but the upper left of the hair, and the
        // bun goes on last. Only the face colour comes from the Look here; hair, mouth and brow
        // take palette colours directly, so editing the demon's row does not recolour them.
        c.ellipse(cx - r * 0.15, cy - r * 0.1, r * 0.95, r * 0.95, pal::PURPLE_DARK, &pal::INK, LW);  // hair
        c.ellipse(cx + r * 0.1, cy + r * 0.12, r * 0.78, r * 0.8, k.face, &pal::INK, LW);
        c.circle(cx - r * 0.55, cy - r * 0.75, r * 0.35, pal::PURPLE_DARK, &pal::INK, LW);  // bun
        eyes(c, cx + r * 0.25, cy + r * 0.05, r * 0.28, r * 0.15);
        c.ellipse(cx + r * 0.38, cy + r * 0.5, r * 0.13, r * 0.07, pal::PURPLE);
        c.line(cx - r * 0.1, cy - r * 0.25, cx + r * 0.6, cy - r * 0.25, pal::PURPLE_DARK, 2.5);
    } else {
        // enemies: a round head with horns or ears by kind
        if (who == "bull" || who == "imp") {
            // Both base corners of each horn, and of the wolf's ear below, lie less than 0.92 r
            // from the centre. The head circle painted afterwards therefore hides the base, and
            // only the point sticks out.
            const double hl[] = {cx - r * 0.6, cy - r * 0.5, cx - r * 0.95, cy - r * 1.15, cx - r * 0.2, cy - r * 0.8};
            const double hr[] = {cx + r * 0.4, cy - r * 0.7, cx + r * 0.7, cy - r * 1.2, cx + r * 0.75, cy - r * 0.35};
            c.polygon(hl, 3, pal::BONE, &pal::INK, 2);
            c.polygon(hr, 3, pal::BONE, &pal::INK, 2);
        } else if (who == "wolf") {
            const double el[] = {cx - r * 0.7, cy - r * 0.3, cx - r * 0.55, cy - r * 1.2, cx - r * 0.05, cy - r * 0.75};
            c.polygon(el, 3, k.fur, &pal::INK, 2);
        }
        // Has to come after the horns and ear and before the muzzle, brows and eyes, which all sit
        // on top of it.
        c.circle(cx, cy, r * 0.92, k.fur, &pal::INK, LW);
        if (who == "wolf") {
            c.ellipse(cx + r * 0.55, cy + r * 0.25, r * 0.45, r * 0.3, k.face, &pal::INK, 2);
            c.circle(cx + r * 0.95, cy + r * 0.15, r * 0.1, pal::INK);
        } else {
            c.ellipse(cx + r * 0.25, cy + r * 0.3, r * 0.5, r * 0.35, k.face);
        }
        // angry brows
        c.line(cx - r * 0.15, cy - r * 0.45, cx + r * 0.25, cy - r * 0.3, pal::INK, 3);
        // The inner ends of both brows are the lower ones, at 0.3 r above the centre against 0.45
        // r outside; that slope makes the scowl.
        c.line(cx + r * 0.75, cy - r * 0.45, cx + r * 0.45, cy - r * 0.3, pal::INK, 3);
        eyes(c, cx + r * 0.3, cy - r * 0.1, r * 0.25, r * 0.14);
        if (who == "ghost" || who == "spider")
            for (int i = 0; i < 3; ++i) {
                // Each fang is 0.2 r wide and starts 0.2 r after the one before, so the three
                // touch in a row from 0.05 r to 0.65 r right of the centre, points down.
                const double x = cx + r * (0.05 + 0.2 * i);
                const double t[] = {x, cy + r * 0.4, x + r * 0.1, cy + r * 0.62, x + r * 0.2, cy + r * 0.4};
                c.polygon(t, 3, pal::WHITE, &pal::INK, 1);
            }
        else
            smile(c, cx + r * 0.35, cy + r * 0.45, r * 0.2);
    }
}

// The monk's robe returns early and so gets neither belly patch nor belt. The others are layered:
// cloth, patch, belt.
void body(ArtCanvas& c, const std::string& who, const Look& k)
{
    const double w = c.width(), h = c.height();
    if (who == "monk") {
        // a robe with a sash across
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), w * 0.25, 3);
        cairo_line_to(c.cr(), w * 0.75, 3);
        cairo_line_to(c.cr(), w - 3, h - 3);
        cairo_line_to(c.cr(), 3, h - 3);
        cairo_close_path(c.cr());
        path(c.cr(), k.cloth, LW);
        c.line(w * 0.3, 5, w * 0.7, h - 5, k.trim, 5);
        return;
    }
    c.outlinedRound(3, 2, w - 6, h - 4, std::min(w, h) * 0.32, k.cloth, pal::INK, LW);
    // For the demon the patch has alpha 0 and leaves no mark. For the rest it ends at 0.70 h, and
    // the belt that begins at 0.68 h covers its lower edge.
    c.fillRound(w * 0.3, h * 0.15, w * 0.5, h * 0.55, w * 0.2, k.face.alpha(who == "demon" ? 0.0 : 0.85));
    c.rect(4, h * 0.68, w - 8, h * 0.13, k.trim);
    if (who == "demon") c.line(w * 0.5, 4, w * 0.5, h - 4, pal::WHITE.alpha(0.6), 2);
}

// Arm and leg pieces hang down from their top end.
void limb(ArtCanvas& c, const Rgba& upper, const Rgba& end, bool foot)
{
    const double w = c.width(), h = c.height();
    // A corner radius of half the width turns the box into a capsule with fully round ends.
    c.outlinedRound(2, 1, w - 4, h - 2, (w - 4) / 2, upper, pal::INK, LW);
    // Foot and hand are sized by the width alone, so a longer picture only lengthens the sleeve or
    // trouser. At 20 x 50 the foot starts at y = 35, while the hand is a circle of radius 8.5
    // around (10, 40).
    if (foot) c.outlinedRound(1, h - w * 0.75, w + 0, w * 0.72, w * 0.3, end, pal::INK, 2);
    else
        c.circle(w / 2, h - w / 2, w / 2 - 1.5, end, &pal::INK, 2);
}

// One curve stroked twice: 7 wide in ink, then 3.5 wide in fur, which leaves 1.75 of ink showing
// on each side. The first stroke must preserve the path, or the second would have nothing to draw.
void tail(ArtCanvas& c, const Look& k)
{
    cairo_new_path(c.cr());
    const double w = c.width(), h = c.height();
    cairo_move_to(c.cr(), w - 4, h - 4);
    cairo_curve_to(c.cr(), w * 0.1, h * 0.9, w * 0.9, h * 0.2, w * 0.2, 4);
    cairo_set_source_rgba(c.cr(), pal::INK.r, pal::INK.g, pal::INK.b, 1);
    cairo_set_line_width(c.cr(), 7);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), k.fur.r, k.fur.g, k.fur.b, 1);
    cairo_set_line_width(c.cr(), 3.5);
    cairo_stroke(c.cr());
}

void ears(ArtCanvas& c, const std::string& who, const Look& k)
{
    const double w = c.width(), h = c.height();
    if (who == "pig") {
        const double l[] = {w * 0.1, h * 0.55, w * 0.3, 3, w * 0.5, h * 0.5};
        const double r[] = {w * 0.55, h * 0.5, w * 0.78, 3, w * 0.92, h * 0.6};
        c.polygon(l, 3, k.fur.shade(0.9), &pal::INK, 2);
        c.polygon(r, 3, k.fur.shade(0.9), &pal::INK, 2);
        return;
    }
    // round ears either side of the head (the head is drawn over the middle)
    const double r = h / 2 - 2;
    // The radius comes from the height, while the width only spreads the pair: at 80 x 30 the
    // radius is 13 and the centres are at x = 15 and x = 65.
    c.circle(r + 2, h / 2, r, k.fur, &pal::INK, 2);
    c.circle(w - r - 2, h / 2, r, k.fur, &pal::INK, 2);
    c.circle(r + 2, h / 2, r * 0.55, k.face.shade(0.95));
    c.circle(w - r - 2, h / 2, r * 0.55, k.face.shade(0.95));
}

// The knockers wear iron: a spiked helmet, a riveted breastplate and spiked bracers, with red
// eyes, so nobody takes them for the wolf and bull that a hit beats.
const Rgba IRON = hex(0x7d8796);

// Decides who gets iron in part(). A new armoured kind needs its name here as well as a row in
// looks(); with the row alone it would be drawn without armour.
bool armoured(const std::string& who) { return who == "wolfk" || who == "bullk"; }

// Gives the plain animal whose shape is drawn under the iron: "wolfk" becomes "wolf", so head()
// finds its ear and muzzle. It cuts exactly one letter, so an armoured name must be the plain name
// plus one.
std::string kin(const std::string& who) { return armoured(who) ? who.substr(0, who.size() - 1) : who; }

// (x, y) is the middle of the base, half is half the base width and len runs along the angle. With
// y down, M_PI points left: from (5, y) with half 3.5 and len 5, the base runs from y - 3.5 to y +
// 3.5 and the tip is at (0, y).
void spike(ArtCanvas& c, double x, double y, double half, double len, double angle)
{
    const double ca = std::cos(angle), sa = std::sin(angle);
    const double t[] = {x - half * sa, y + half * ca, x + len * ca, y + len * sa, x + half * sa, y - half * ca};
    c.polygon(t, 3, IRON.shade(1.3), &pal::INK, 1.5);
}

void helmet(ArtCanvas& c)
{
    const double w = c.width(), h = c.height();
    // The same centre and radius as in head(). The red discs at the end also depend on its eyes()
    // call: a pupil there lies 0.3 * 0.14 = 0.042 r to the right of its eye and has a radius of
    // 0.084 r, so a disc of 0.09 r shifted by 0.04 r covers it.
    const double cx = w / 2, cy = h / 2 + 2, r = std::min(w, h) / 2 - 3;
    for (int i = 0; i < 3; ++i) {
        // The angles come to about -130, -90 and -50 degrees: left, straight up and right. The
        // spikes stand at 0.88 r, inside the dome's 0.97 r, so the dome painted next hides their
        // bases.
        const double a = -M_PI * (0.72 - 0.22 * i);
        spike(c, cx + r * 0.88 * std::cos(a), cy + r * 0.88 * std::sin(a), r * 0.16, r * 0.3, a);
    }
    cairo_new_path(c.cr());
    // Runs over the top from about 194 to 346 degrees. Closing it draws a flat edge some 0.24 r
    // above the centre, which leaves most of the eyes free.
    cairo_arc(c.cr(), cx, cy, r * 0.97, M_PI * 1.08, M_PI * 1.92);
    cairo_close_path(c.cr());
    path(c.cr(), IRON, 2);
    c.line(cx - r * 0.85, cy - r * 0.3, cx + r * 0.85, cy - r * 0.3, pal::INK, 2);
    for (int i = -1; i <= 1; ++i) c.circle(cx + i * r * 0.45, cy - r * 0.5, r * 0.07, IRON.shade(1.4), &pal::INK, 1);
    // red eyes under the brim
    for (double s : {-1.0, 1.0}) c.circle(cx + r * 0.3 + s * r * 0.25 + r * 0.04, cy - r * 0.08, r * 0.09, pal::RED);
}

// Goes over a finished body(). The plate spans 0.10 h to 0.66 h and so stops just short of the
// belt at 0.68 h.
void breastplate(ArtCanvas& c, const Look& k)
{
    const double w = c.width(), h = c.height();
    c.outlinedRound(w * 0.18, h * 0.1, w * 0.64, h * 0.56, w * 0.14, IRON.shade(1.15), pal::INK, 2);
    c.line(w * 0.5, h * 0.14, w * 0.5, h * 0.62, IRON.shade(0.75), 2);
    for (double fx : {0.3, 0.7})
        for (double fy : {0.2, 0.55}) c.circle(w * fx, h * fy, 1.8, IRON.shade(1.5), &pal::INK, 1);
    // spikes along the back
    for (int i = 0; i < 3; ++i) spike(c, 5, h * (0.22 + 0.22 * i), 3.5, 5, M_PI);
    // Paints the belt of body() a second time, because the lowest spike is centred on 0.66 h and
    // reaches into its band. The numbers must match those in body(), or two belts would show.
    c.rect(4, h * 0.68, w - 8, h * 0.13, k.trim);
}

void bracer(ArtCanvas& c)
{
    const double w = c.width(), h = c.height();
    // A band from 0.45 h to 0.67 h across the arm that limb() has already drawn, with the rivet at
    // its middle, 0.56 h.
    c.outlinedRound(1, h * 0.45, w - 2, h * 0.22, 2, IRON.shade(1.15), pal::INK, 1.5);
    c.circle(w / 2, h * 0.56, 1.6, pal::INK);
}

bool part(ArtCanvas& c, const RecipeArgs& a)
{
    // The first word picks the colours, the second the piece. An unknown figure or piece gives
    // false with nothing drawn.
    const std::string who = a.str(0), piece = a.str(1);
    auto it = looks().find(who);
    if (it == looks().end()) return false;
    const Look& k = it->second;
    const bool iron = armoured(who);
    if (piece == "head") {
        // The armoured kinds borrow the plain animal's shape through kin() but keep their own
        // colours in k. The iron has to follow, since it is painted over the finished piece.
        head(c, kin(who), k);
        if (iron) helmet(c);
    } else if (piece == "body") {
        body(c, kin(who), k);
        if (iron) breastplate(c, k);
    } else if (piece == "arm") {
        // The sleeve is a shade darker than the cloth, so an arm hanging in front of the body
        // stays visible.
        limb(c, k.cloth.shade(0.9), who == "demon" ? pal::WHITE : k.fur, false);
        if (iron) bracer(c);
    } else if (piece == "leg") {
        limb(c, k.legs, iron ? IRON.shade(0.8) : hex(0x4a2f1a), true);
    } else if (piece == "tail") {
        // Nothing checks whether the kind should have a tail; any figure asked for one gets it in
        // its fur colour.
        tail(c, k);
    } else if (piece == "ears") {
        ears(c, who, k);
    } else {
        return false;
    }
    return true;
}

// ---- weapons and headgear --------------------------------------------------------------------

void staff(ArtCanvas& c, double x, double y, double w, double h, const Rgba& shaft, const Rgba& ends)
{
    // The box width only sets the centre line: the shaft is 8 wide and the end caps 11 at any
    // size. Heights do scale: with h = 100 and y = 0 the caps cover 2 to 12 and 88 to 98.
    const double cx = x + w / 2;
    c.outlinedRound(cx - 4, y + 2, 8, h - 4, 4, shaft, pal::INK, 2);
    c.outlinedRound(cx - 5.5, y + 2, 11, h * 0.1, 3, ends, pal::INK, 2);
    c.outlinedRound(cx - 5.5, y + h * 0.9 - 2, 11, h * 0.1, 3, ends, pal::INK, 2);
}

// Draws upright in the given box, with the striking end at the top; gearIcon() counts on that when
// it tilts the piece. An unknown name returns false before anything is painted, which lets callers
// go on to try headgear().
bool weapon(ArtCanvas& c, const std::string& n, double x, double y, double w, double h)
{
    const double cx = x + w / 2;
    if (n == "mubang") {
        staff(c, x, y, w, h, pal::WOOD, pal::WOOD_DARK);
    } else if (n == "jingubang") {
        staff(c, x, y, w, h, pal::RED, pal::GOLD);
    } else if (n == "mobang") {
        c.outlinedRound(cx - 4, y + h * 0.3, 8, h * 0.7 - 2, 4, pal::PURPLE_DARK, pal::INK, 2);
        // Painted after the shaft so that it covers the shaft's upper end: the head reaches down
        // to 0.38 h and the shaft begins at 0.30 h.
        c.ellipse(cx, y + h * 0.2, w * 0.4, h * 0.18, pal::PURPLE, &pal::INK, 2);
        for (int i = 0; i < 3; ++i) c.star(cx - w * 0.2 + i * w * 0.2, y + h * 0.2, 4, 1.5, 4, pal::GOLD, nullptr, 0);
    } else if (n == "jiuchidingpa") {
        c.outlinedRound(cx - 3.5, y + h * 0.2, 7, h * 0.8 - 2, 3.5, pal::WOOD, pal::INK, 2);
        c.outlinedRound(x + 2, y + h * 0.12, w - 4, h * 0.1, 3, pal::GREY, pal::INK, 2);
        for (int i = 0; i < 5; ++i) {
            // Spreads five tines evenly from 4 inside the left edge to 4 inside the right: for w =
            // 28 they stand at 4, 9, 14, 19 and 24.
            const double tx = x + 4 + i * (w - 8) / 4.0;
            c.line(tx, y + h * 0.13, tx, y + 3, pal::GREY_DARK, 3);
        }
    } else if (n == "qinglongdao") {
        c.outlinedRound(cx - 3.5, y + h * 0.35, 7, h * 0.65 - 2, 3.5, pal::GREEN_DARK, pal::INK, 2);
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), cx - 4, y + h * 0.38);
        cairo_curve_to(c.cr(), cx - 4, y + h * 0.1, cx + w * 0.2, y + 2, cx + w * 0.45, y + 2);
        cairo_curve_to(c.cr(), cx + w * 0.45, y + h * 0.2, cx + w * 0.2, y + h * 0.35, cx + 4, y + h * 0.38);
        cairo_close_path(c.cr());
        path(c.cr(), pal::GREY.shade(1.3), 2);
        // The disc hides the place where the two blade curves meet the shaft, at 0.38 h.
        c.circle(cx, y + h * 0.37, 4, pal::GOLD, &pal::INK, 1.5);
    } else if (n == "dajian") {
        const double blade[] = {cx,           y + 2,         cx + w * 0.22, y + h * 0.1,   cx + w * 0.22,
                                y + h * 0.72, cx - w * 0.22, y + h * 0.72,  cx - w * 0.22, y + h * 0.1};
        // The count is in points, not numbers: ten values make five corners, from the tip
        // clockwise. The guard drawn below covers the flat end at 0.72 h.
        c.polygon(blade, 5, pal::GREY.shade(1.35), &pal::INK, 2);
        c.line(cx, y + h * 0.1, cx, y + h * 0.68, pal::GREY, 2);
        c.outlinedRound(x + 2, y + h * 0.72, w - 4, h * 0.06, 2, pal::GOLD, pal::INK, 2);
        c.outlinedRound(cx - 3.5, y + h * 0.78, 7, h * 0.2, 3, pal::WOOD_DARK, pal::INK, 2);
    } else if (n == "shanzi" || n == "shanzi2") {
        const double r = std::min(w, h) * 0.48;
        cairo_new_path(c.cr());
        // Starting at the pivot makes the arc begin with a straight side, and closing the path
        // adds the other, so the result is a wedge opening upward between -153 and -27 degrees.
        cairo_move_to(c.cr(), cx, y + h - 4);
        cairo_arc(c.cr(), cx, y + h - 4, r * 1.9 > h ? h - 6 : r * 1.9, -M_PI * 0.85, -M_PI * 0.15);
        cairo_close_path(c.cr());
        path(c.cr(), n == "shanzi" ? pal::RED : pal::GREEN, 2);
        for (int i = 0; i < 5; ++i) {
            // The ribs run from -144 to -36 degrees in steps of 27, which keeps the outer two 9
            // degrees inside the wedge.
            const double t = -M_PI * (0.8 - i * 0.15);
            c.line(cx, y + h - 4, cx + (h - 10) * std::cos(t), y + h - 4 + (h - 10) * std::sin(t), pal::GOLD, 1.5);
        }
    } else if (n == "mao") {
        c.outlinedRound(cx - 3, y + h * 0.2, 6, h * 0.8 - 2, 3, pal::WOOD, pal::INK, 2);
        const double tip[] = {cx, y + 2, cx + w * 0.25, y + h * 0.18, cx, y + h * 0.24, cx - w * 0.25, y + h * 0.18};
        c.polygon(tip, 4, pal::GREY.shade(1.3), &pal::INK, 2);
        // The tuft spans 0.23 h to 0.31 h and covers the lower point of the tip where it meets the
        // shaft.
        c.ellipse(cx, y + h * 0.27, w * 0.3, h * 0.04, pal::RED, &pal::INK, 1.5);
    } else if (n == "mao2") {
        c.circle(cx, y + h / 2, std::min(w, h) / 2 - 2, pal::GOLD_DARK, &pal::INK, 2);
        c.circle(cx, y + h / 2, std::min(w, h) / 4, pal::RED);
    } else if (n == "huojian") {
        c.outlinedRound(cx - w * 0.25, y + h * 0.15, w * 0.5, h * 0.65, w * 0.2, pal::WHITE, pal::INK, 2);
        const double nose[] = {cx - w * 0.25, y + h * 0.2, cx, y + 2, cx + w * 0.25, y + h * 0.2};
        c.polygon(nose, 3, pal::RED, &pal::INK, 2);
        const double fl[] = {cx - w * 0.25, y + h * 0.6, cx - w * 0.45, y + h * 0.85, cx - w * 0.25, y + h * 0.8};
        const double fr[] = {cx + w * 0.25, y + h * 0.6, cx + w * 0.45, y + h * 0.85, cx + w * 0.25, y + h * 0.8};
        c.polygon(fl, 3, pal::RED, &pal::INK, 1.5);
        c.polygon(fr, 3, pal::RED, &pal::INK, 1.5);
        c.circle(cx, y + h * 0.4, w * 0.12, pal::SKY, &pal::INK, 1.5);
        c.ellipse(cx, y + h * 0.88, w * 0.15, h * 0.08, pal::ORANGE);
    } else if (n == "san") {
        cairo_new_path(c.cr());
        // With y down, the half turn from M_PI to 2 * M_PI passes over the top, so this is a dome
        // with its flat side below. The hats use the same arc.
        cairo_arc(c.cr(), cx, y + h * 0.32, w / 2 - 2, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        path(c.cr(), pal::PURPLE, 2);
        c.line(cx, y + h * 0.32, cx, y + h - 8, pal::WOOD_DARK, 3);
        cairo_new_path(c.cr());
        cairo_arc_negative(c.cr(), cx - 5, y + h - 8, 5, 0, M_PI);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
    } else if (n == "bianzi") {
        c.outlinedRound(cx - 3, y + h * 0.72, 6, h * 0.28 - 2, 3, pal::WOOD_DARK, pal::INK, 2);
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), cx, y + h * 0.72);
        // The control points pull first to the right edge and then to the left, which bends the
        // cord into an S above the handle.
        cairo_curve_to(c.cr(), x + w, y + h * 0.5, x, y + h * 0.3, cx, y + 3);
        cairo_set_source_rgba(c.cr(), pal::PURPLE_DARK.r, pal::PURPLE_DARK.g, pal::PURPLE_DARK.b, 1);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
    } else if (n == "player2_gj1") {
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), cx, y + 3);
        cairo_curve_to(c.cr(), x + w, y + h * 0.25, x + w, y + h * 0.75, cx, y + h - 3);
        cairo_set_source_rgba(c.cr(), pal::BONE_SHADE.r, pal::BONE_SHADE.g, pal::BONE_SHADE.b, 1);
        cairo_set_line_width(c.cr(), 6);
        cairo_stroke(c.cr());
        c.line(cx, y + 3, cx, y + h - 3, pal::INK, 1.2);
        // The curve is 0.375 w right of cx at mid height, so a disc at 0.35 w sits on it.
        c.circle(cx + w * 0.35, y + h / 2, 3, pal::BONE, &pal::INK, 1);
    } else {
        return false;
    }
    return true;
}

// Headgear sits on the top half of the head picture's box; full-head kinds cover it all.
bool headgear(ArtCanvas& c, const std::string& n, double x, double y, double w, double h)
{
    const double cx = x + w / 2;
    if (n == "player1_toushi") {
        c.outlinedRound(x + w * 0.1, y + h * 0.45, w * 0.8, h * 0.16, h * 0.08, pal::GOLD, pal::INK, 2);
        c.circle(x + w * 0.2, y + h * 0.53, h * 0.09, pal::GOLD, &pal::INK, 1.5);
        for (int i = 0; i < 3; ++i)
            c.line(x + w * 0.3 + i * 6, y + h * 0.45, x + w * 0.25 + i * 8, y + h * 0.3, pal::FUR_DARK, 2.5);
    } else if (n == "player3_toushi") {
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), cx, y + h * 0.62, w * 0.42, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        path(c.cr(), hex(0x2a2a50), 2);
        // The band runs from 0.55 h to 0.67 h and hides the dome's flat edge at 0.62 h.
        c.outlinedRound(x + w * 0.05, y + h * 0.55, w * 0.9, h * 0.12, 4, pal::GOLD, pal::INK, 2);
    } else if (n == "player4_tstg0") {
        for (int i = 0; i < 5; ++i) {
            // Petal centres are 0.18 w apart and each petal is 0.18 w wide, so the five join
            // without gaps from 0.05 w to 0.95 w, the same span as the band below. The middle one
            // (i = 2) rises highest.
            const double px = x + w * (0.14 + 0.18 * i);
            const double petal[] = {px - w * 0.09, y + h * 0.62, px, y + h * (i == 2 ? 0.18 : 0.3),
                                    px + w * 0.09, y + h * 0.62};
            c.polygon(petal, 3, pal::GOLD, &pal::INK, 2);
            c.circle(px, y + h * 0.48, 2.5, pal::RED);
        }
        c.outlinedRound(x + w * 0.05, y + h * 0.58, w * 0.9, h * 0.1, 3, pal::GOLD_DARK, pal::INK, 2);
    } else if (n == "head_alalei") {
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), cx, y + h * 0.6, w * 0.4, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        path(c.cr(), pal::WHITE, 2);
        c.ellipse(x + w * 0.12, y + h * 0.38, w * 0.1, h * 0.16, pal::SKY, &pal::INK, 1.5);
        c.ellipse(x + w * 0.88, y + h * 0.38, w * 0.1, h * 0.16, pal::SKY, &pal::INK, 1.5);
        c.star(cx, y + h * 0.4, h * 0.1, h * 0.04, 5, pal::RED, nullptr, 0);
    } else if (n == "head_huluwa") {
        c.outlinedRound(x + w * 0.1, y + h * 0.5, w * 0.8, h * 0.12, 4, pal::GREEN_DARK, pal::INK, 2);
        c.ellipse(cx + w * 0.08, y + h * 0.3, w * 0.12, h * 0.16, pal::ORANGE, &pal::INK, 1.5);
        c.ellipse(cx + w * 0.08, y + h * 0.14, w * 0.08, h * 0.09, pal::ORANGE, &pal::INK, 1.5);
        c.ellipse(cx - w * 0.18, y + h * 0.4, w * 0.14, h * 0.06, pal::GREEN, &pal::INK, 1.5);
    } else if (n == "head_nanguatou") {
        // The ribs are 0.4 w wide but only 0.13 w apart, so each overlaps the one before. The
        // shade falls from 1.0 in the middle to 0.92 at both sides, which rounds the shape.
        for (int i = -2; i <= 2; ++i)
            c.ellipse(cx + i * w * 0.13, y + h * 0.55, w * 0.2, h * 0.4, pal::ORANGE.shade(1.0 - 0.04 * std::abs(i)),
                      &pal::INK, 2);
        c.outlinedRound(cx - 3, y + h * 0.08, 6, h * 0.12, 2, pal::GREEN_DARK, pal::INK, 1.5);
        const double el[] = {cx - w * 0.05, y + h * 0.45, cx + w * 0.05, y + h * 0.35, cx + w * 0.12, y + h * 0.47};
        const double er[] = {cx + w * 0.2, y + h * 0.45, cx + w * 0.28, y + h * 0.35, cx + w * 0.36, y + h * 0.47};
        c.polygon(el, 3, pal::BLACK, nullptr, 0);
        c.polygon(er, 3, pal::BLACK, nullptr, 0);
        smile(c, cx + w * 0.15, y + h * 0.55, w * 0.18);
    } else if (n == "head_qiuzhang") {
        c.outlinedRound(x + w * 0.15, y + h * 0.22, w * 0.7, h * 0.34, 8, pal::BLUE_DARK, pal::INK, 2);
        // The brim reaches from 0.35 w to 0.97 w, off centre to the right, because the heads face
        // that way.
        c.outlinedRound(x + w * 0.35, y + h * 0.5, w * 0.62, h * 0.1, 4, pal::BLACK, pal::INK, 1.5);
        c.circle(cx, y + h * 0.36, h * 0.08, pal::GOLD, &pal::INK, 1.5);
    } else if (n == "head_saiyaren") {
        for (int i = 0; i < 6; ++i) {
            const double bx = x + w * (0.08 + 0.15 * i);
            // Hides the function spike() inside this loop. Each tuft is 0.18 w wide at steps of
            // 0.15 w, so neighbours overlap, and the tips alternate between 0.05 h and 0.10 h.
            const double spike[] = {
                bx, y + h * 0.6, bx + w * 0.06, y + h * (0.05 + 0.05 * (i % 2)), bx + w * 0.18, y + h * 0.6};
            c.polygon(spike, 3, pal::GOLD, &pal::INK, 1.5);
        }
    } else if (n == "head_yangyang") {
        c.ellipse(cx, y + h * 0.45, w * 0.42, h * 0.25, pal::WHITE, &pal::INK, 2);
        for (int i = -2; i <= 2; ++i) c.circle(cx + i * w * 0.15, y + h * 0.28, w * 0.1, pal::WHITE, &pal::INK, 1.5);
        cairo_new_path(c.cr());
        // Turns from 90 to 396 degrees, 306 in all; the gap of 54 degrees makes it read as a
        // curled horn instead of a ring.
        cairo_arc(c.cr(), x + w * 0.16, y + h * 0.55, h * 0.12, M_PI * 0.5, M_PI * 2.2);
        cairo_set_source_rgba(c.cr(), pal::GOLD_DARK.r, pal::GOLD_DARK.g, pal::GOLD_DARK.b, 1);
        cairo_set_line_width(c.cr(), 4);
        cairo_stroke(c.cr());
    } else if (n == "head_yuhangyuan") {
        c.circle(cx, y + h * 0.52, std::min(w, h) * 0.47, pal::WHITE, &pal::INK, 2.5);
        c.outlinedRound(cx - w * 0.1, y + h * 0.3, w * 0.5, h * 0.38, h * 0.15, pal::SKY.shade(0.8), pal::INK, 2);
        c.ellipse(cx + w * 0.05, y + h * 0.38, w * 0.1, h * 0.05, hex(0xffffff, 0.8));
        c.circle(x + w * 0.18, y + h * 0.6, h * 0.05, pal::RED);
    } else if (n == "blank") {
        // nothing: a headgear that covers the whole head hides the head ornament with this
    } else {
        return false;
    }
    // "blank" ends here too, so true means the name is known, not that something was painted.
    return true;
}

bool gear(ArtCanvas& c, const RecipeArgs& a) { return drawGear(c, a.str(0), 0, 0, c.width(), c.height()); }

// gearicon NAME: the item's wardrobe icon, the piece on a round tile.
bool gearIcon(ArtCanvas& c, const RecipeArgs& a)
{
    const double w = c.width(), h = c.height();
    c.circle(w / 2, h / 2, std::min(w, h) / 2 - 2, a.color(1, pal::SKY), &pal::INK, 2.5);
    const std::string n = a.str(0);
    // A weapon lies across the tile, its head to the upper right.
    const double len = std::min(w, h) * 0.9, across = len * 0.34;
    // With the origin moved to the tile's centre and turned 45 degrees clockwise, the weapon can
    // be drawn upright in a box centred on (0, 0). On a 100 x 100 tile that box is 30.6 wide and
    // 90 long.
    cairo_save(c.cr());
    cairo_translate(c.cr(), w / 2, h / 2);
    cairo_rotate(c.cr(), M_PI / 4);
    const bool drawn = weapon(c, n, -across / 2, -len / 2, across, len);
    // Has to run whether or not a weapon was drawn, because the face and headgear below use plain
    // tile coordinates.
    cairo_restore(c.cr());
    if (drawn) return true;
    c.circle(w / 2, h * 0.62, std::min(w, h) * 0.25, pal::SKIN, &pal::INK, 2);
    // The hat goes over the plain face just drawn. For an unknown name the result is false, but
    // the tile and the face are already on the canvas.
    return headgear(c, n, w * 0.18, h * 0.12, w * 0.64, h * 0.64);
}

// A demon head wearing a headgear (the bone demon's own versions of every hat).
bool demonHead(ArtCanvas& c, const RecipeArgs& a)
{
    head(c, "demon", looks().at("demon"));
    const std::string n = a.str(0);
    // An empty name asks for the bare head and counts as success.
    if (n.empty()) return true;
    // The hat's box is only the upper three quarters of the picture, which lifts it: a line at 0.6
    // of the box lands at 0.45 of the picture height. Weapon names fail here, since only
    // headgear() is asked.
    return headgear(c, n, 0, 0, c.width(), c.height() * 0.75);
}

}  // namespace

// Weapons are tried first, so a name known to both functions would always give the weapon. This
// works because weapon() paints nothing when it returns false.
bool drawGear(ArtCanvas& c, const std::string& name, double x, double y, double w, double h)
{
    return weapon(c, name, x, y, w, h) || headgear(c, name, x, y, w, h);
}

// The recipe functions are local to this source, so the book reaches them only through these
// entries. The strings are the recipe names, and changing one breaks any recipe line that uses it.
void addFigureRecipes(RecipeBook& book)
{
    book.add("part", part);
    book.add("gear", gear);
    book.add("gearicon", gearIcon);
    book.add("demonhead", demonHead);
}

}  // namespace art
