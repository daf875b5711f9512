#pragma once
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace art {

// A drawn picture waiting for its place in a sheet. The surface is owned by the caller.
struct PackedFrame {
    std::string name;
    cairo_surface_t* surface = nullptr;
    int width = 0, height = 0;
    int x = 0, y = 0;  // place in the sheet, set by packSheet
};

// Places the frames on shelves (tallest first, no rotation, a gap between frames), then writes
// "<dir>/<name>.png" and "<dir>/<name>.plist". False (with a log line) when the sheet would be too
// big or a file cannot be written.
bool packSheet(const std::string& dir, const std::string& name, std::vector<PackedFrame>& frames);

// The frame list of a sheet as the engine's sheet reader expects it.
std::string sheetPlist(const std::string& textureFile, int width, int height, const std::vector<PackedFrame>& frames);

}  // namespace art
