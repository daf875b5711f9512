#pragma once
#include <string>
#include <vector>

#include "assets/tool/art/ArtText.h"

namespace art {

// One picture to draw: into a sheet (an image of the image table) or into a file of its own.
struct ImageDef {
    int id = 0;         // image id; unused for a file of its own
    int groupId = 0;    // the sheet's group id
    std::string sheet;  // sheet name, or the file name of a picture of its own
    std::string frame;  // frame name in the sheet
    int width = 0, height = 0;
    std::string recipe;  // the drawing recipe
    std::vector<std::string> args;
    bool ownFile = false;
    SourceLine where;
};

struct SheetDef {
    int groupId = 0;
    std::string name;
};

// Reads every "images_*.txt" under dir. The line format:
//   sheet GROUP-ID NAME                      (the sheet of the lines below)
//   img ID FRAME WIDTH HEIGHT RECIPE ARGS... (one image of that sheet)
//   file NAME WIDTH HEIGHT RECIPE ARGS...    (a picture written to a file of its own)
// False (with a log line) on a malformed line, a duplicate id, frame or sheet.
bool readImageSources(const std::string& dir, std::vector<SheetDef>& sheets, std::vector<ImageDef>& images);

}  // namespace art
