#pragma once
#include <string>
#include <vector>
// Draws every picture into outDir (sheets, logos) and returns the image table (data file 2)
// and the skeleton file (data file 3) as bytes. False on failure (with a log line).
bool buildArt(const std::string& sourceDir, const std::string& outDir, std::vector<unsigned char>& imageTable,
              std::vector<unsigned char>& skeletonFile);
