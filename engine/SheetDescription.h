#pragma once
// What a sprite-sheet property list says: the texture file and each frame's place in it. Parsing
// needs no window; the frame cache turns the result into sprite frames.
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

struct FrameDescription {
    std::string name;
    Rect rect;             // in the sheet, points, top-left origin; unrotated width and height
    bool rotated = false;  // stored turned 90 degrees clockwise
    Vec2 offset;           // y up
    Size sourceSize;       // untrimmed size
    Rect sourceColorRect;  // the trimmed part inside the untrimmed picture (top-left origin)
};

struct SheetDescription {
    std::string textureFileName;  // as written in the metadata; empty when absent
    std::vector<FrameDescription> frames;
};

// Parses a property-list sheet (frame formats 0 to 3). Frames whose fields are missing or malformed
// are skipped; false when the text is not a property list with a frames dictionary.
[[nodiscard]] bool parseSheetDescription(const std::string& xml, SheetDescription& out, std::string* error = nullptr);

// Reads "{a,b}" / "{{a,b},{c,d}}" into numbers; false when fewer than count numbers are found.
[[nodiscard]] bool parsePlistNumbers(const std::string& text, float* values, int count);

}  // namespace eng
