/*
 * Derives actual rectangles by adding a position to the stored local offsets, so boxes can be
 * placed again after each move without drift.
 */
#include "track/logic/BoundingBox.h"

_BoundingBox createBoundingBoxWithOrigin(BoxPoint position, BoxPoint offset, BoxPoint size) {
    _BoundingBox box;
    box.original = BoxRect{offset.x, offset.y, size.x, size.y};
    box.actual = BoxRect{position.x + offset.x, position.y + offset.y, size.x, size.y};
    return box;
}

void transformBoxes(BoxPoint position, float scaleX, _BoundingBox& hitbox, _BoundingBox& attackBox) {
    hitbox.actual.x = position.x + hitbox.original.x;
    hitbox.actual.y = position.y + hitbox.original.y;
    // Only exactly -1 mirrors. With local widths 20 and 90 the shift is -110, taking an attack
    // offset of 45 to -65.
    const float mirror = scaleX == -1.0f ? -(attackBox.original.width + hitbox.original.width) : 0.0f;
    attackBox.actual.x = position.x + attackBox.original.x + mirror;
    attackBox.actual.y = position.y + attackBox.original.y;
}
