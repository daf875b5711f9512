#pragma once
#include <string>

#include "assets/tool/art/ArtPalette.h"

typedef struct _cairo cairo_t;

namespace art {

// Drawing helpers over one cairo context: pixel coordinates, origin top left, y down.
// Every shape is flat colour with a dark outline, the look of the whole game.
class ArtCanvas {
public:
    ArtCanvas(cairo_t* cr, int width, int height) : cr_(cr), w_(width), h_(height) {}

    cairo_t* cr() const { return cr_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Paths and fills.
    void roundRectPath(double x, double y, double w, double h, double r);
    void fillRound(double x, double y, double w, double h, double r, const Rgba& fill);
    void strokeRound(double x, double y, double w, double h, double r, const Rgba& line, double width);
    void outlinedRound(double x, double y, double w, double h, double r, const Rgba& fill, const Rgba& line, double lw);
    void gradientRound(double x, double y, double w, double h, double r, const Rgba& top, const Rgba& bottom);
    void ellipse(double cx, double cy, double rx, double ry, const Rgba& fill, const Rgba* line = nullptr,
                 double lw = 0);
    void circle(double cx, double cy, double r, const Rgba& fill, const Rgba* line = nullptr, double lw = 0)
    {
        ellipse(cx, cy, r, r, fill, line, lw);
    }
    void star(double cx, double cy, double outer, double inner, int points, const Rgba& fill, const Rgba* line,
              double lw);
    void polygon(const double* xy, int points, const Rgba& fill, const Rgba* line, double lw);
    void line(double x1, double y1, double x2, double y2, const Rgba& c, double lw);
    void rect(double x, double y, double w, double h, const Rgba& fill);

    // Text centred on (cx, cy), shrunk until it fits maxWidth; an outline when outline.a > 0.
    void text(const std::string& s, double cx, double cy, double size, const Rgba& fill, const Rgba& outline,
              double maxWidth = 0, bool bold = true);
    double textWidth(const std::string& s, double size, bool bold = true);
    // The size of what text() paints for s at that size (the outline included), unshrunk.
    void inkSize(const std::string& s, double size, double& w, double& h, bool bold = true);
    // The width of the outline text() and textInBox() stroke around words of that size.
    static double outlineWidth(double size);
    // Text at that size, its letters stretched stretchY times in height (the outline keeps its
    // width), with the middle of its ink on the middle of the box; nothing painted outside the box.
    void textInBox(const std::string& s, double x, double y, double w, double h, double size, const Rgba& fill,
                   const Rgba& outline, double stretchY = 1, bool bold = true);

    // Composite pieces.
    void panel(double x, double y, double w, double h, const Rgba& body, const Rgba& rim);
    void buttonFace(double x, double y, double w, double h, const Rgba& body);
    void coin(double cx, double cy, double r);
    void diamond(double cx, double cy, double r);
    void shine(double x, double y, double w, double h);  // white gloss on the upper part

private:
    cairo_t* cr_;
    int w_, h_;
};

}  // namespace art
