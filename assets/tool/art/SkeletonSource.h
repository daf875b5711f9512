#pragma once
#include <map>
#include <string>
#include <vector>

#include "assets/tool/art/SkeletonModel.h"

namespace art {

// Reads the skeleton sources: every "skeleton_*.txt" file under dir. The line format:
//   skeleton ID LABEL ... end
//   bone NAME PARENT|- X Y [ROT [SX SY]]
//   slot NAME BONE [DEFAULT]          followed by its attachments:
//   att IMAGE [X Y [ROT [SX SY]]]     IMAGE is an image id or @frame-name of the image table
//   anim NAME DURATION                followed by its timelines, times in seconds from the start:
//   rot BONE T:DEG ...  move BONE T:X,Y ...  (offsets from the bone's rest pose)
//   scale BONE T:SX,SY ...  show SLOT T:INDEX ...  color SLOT T:R,G,B,A ...
//   include FILE                      (lines of another file of dir, e.g. shared animations)
// A key ending in 'e' eases in and out; a bone or slot written ?NAME is skipped when absent.
bool readSkeletonSources(const std::string& dir, const std::map<std::string, int>& imageIdsByFrame,
                         std::vector<SkeletonDef>& skeletons);

}  // namespace art
