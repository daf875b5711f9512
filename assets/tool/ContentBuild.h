#pragma once
// Makes every piece of the game's content from the readable sources in sourceDir into outDir:
// the resource pack "res.z", the sound files, the font, and (through the art builder) the
// sprite sheets and logos.
#include <string>

[[nodiscard]] bool buildContent(const std::string& sourceDir, const std::string& outDir);
