#pragma once
// A game object's box: the actual rectangle in the parent's coordinates and the local one relative
// to the object's position.
struct BoxRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct _BoundingBox {
    BoxRect actual;
    BoxRect original;
};

struct BoxPoint {
    float x = 0;
    float y = 0;
};

// A box whose local rectangle is (offset, size) and whose actual one is (position + offset, size).
_BoundingBox createBoundingBoxWithOrigin(BoxPoint position, BoxPoint offset, BoxPoint size);
// The actual rectangles again from a position: the hit box at position + its offset; the attack
// box the same, shifted left by both local widths when the object is mirrored (x scale -1).
void transformBoxes(BoxPoint position, float scaleX, _BoundingBox& hitbox, _BoundingBox& attackBox);
