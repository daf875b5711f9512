#pragma once
#include <vector>

#include "assets/tool/art/ImageSource.h"

namespace art {

// Encodes the image table (data file 2): the group records (one per sheet) and the image records,
// both sorted by id. False (with a log line) on a duplicate id or an image of an unknown sheet.
bool writeImageTable(const std::vector<SheetDef>& sheets, const std::vector<ImageDef>& images,
                     std::vector<unsigned char>& out);

}  // namespace art
