#pragma once
// Turns an asset name into the full path of an existing file, through the file utilities; empty
// when there is none. Shared by the texture cache, the frame cache and labels.
#include <string>

namespace eng {

std::string resolveAssetPath(const std::string& name);
// The directory part of a path, with its trailing separator ("" for a bare name).
std::string directoryOf(const std::string& path);

}  // namespace eng
