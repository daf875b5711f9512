#pragma once
#include <string>
#include <vector>

#include "assets/tool/art/SkeletonModel.h"

namespace art {

// Encodes the skeletons as the skeleton file (data file 3): sorted by id, fixed point x10000,
// little-endian, zero in every pointer slot. False (with a log line) on a duplicate id, a name too
// long for its field or an index out of range.
bool writeSkeletonFile(std::vector<SkeletonDef> skeletons, std::vector<unsigned char>& out);

}  // namespace art
