/*
 * Splits a quad along the diagonal from corner 0 to corner 2.
 */
#include "engine/Renderer.h"

namespace eng {

void Renderer::drawQuad(Texture* texture, const Vertex corners[4]) {
    const Vertex triangles[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    drawTriangles(texture, triangles, 6);
}

}  // namespace eng
