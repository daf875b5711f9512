#pragma once
// What nodes draw through. Coordinates are design points with y up; the renderer maps them to
// the current target's pixels (the window, stretched on both axes, or a render texture).
#include "engine/Geometry.h"

namespace eng {

class Texture;

struct Vertex {
    Vec2 pos;       // design points, y up
    Vec2 uv;        // texture coordinates 0..1, v down (row 0 is the image's top)
    Color4B color;  // multiplied with the texel; alpha includes the node's opacity
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // A list of triangles (count a multiple of 3); a null texture draws flat colour.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int count) = 0;
    // Two triangles from four corners in the order bottom-left, bottom-right, top-right, top-left.
    void drawQuad(Texture* texture, const Vertex corners[4]);
    // Clipping to a rectangle in design points (world space); nested clips intersect.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace eng
