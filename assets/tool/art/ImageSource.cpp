/*
 * Turns the text files that describe the pictures into two flat lists, one of sheets and one of
 * pictures. File names are collected and sorted first, then each file is read line by line, with a
 * sheet line setting the sheet for the img lines after it. Ids and names are checked for repeats
 * across the files, not just within one. The first bad line ends the reading, and the lists then
 * hold what was read before it.
 */
#include "assets/tool/art/ImageSource.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace art {

namespace {

constexpr int MAX_SIDE = 2000;
// Counts the closing zero, so a sheet name has at most 103 characters. ImageTableWriter.cpp has
// its own limits for both name fields, and the two places must agree.
constexpr size_t SHEET_NAME_FIELD = 104;
constexpr size_t FRAME_NAME_FIELD = 100;

std::vector<std::string> listImageSources(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // The prefix and the ending take 7 + 4 = 11 characters, so a longer name has something
            // between them.
            if (n.size() > 11 && n.compare(0, 7, "images_") == 0 && n.compare(n.size() - 4, 4, ".txt") == 0)
                names.push_back(n);
        }
        closedir(d);
    }
    // readdir gives no fixed order; sorting makes the order of the lists the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// Both sides must lie between 1 and MAX_SIDE, the limit included. def may already be changed when
// this returns false.
bool size(const SourceLine& line, const std::string& w, const std::string& h, ImageDef& def)
{
    if (!parseInt(w, def.width) || !parseInt(h, def.height) || def.width <= 0 || def.height <= 0 ||
        def.width > MAX_SIDE || def.height > MAX_SIDE) {
        logAt(line, "bad picture size");
        return false;
    }
    return true;
}

}  // namespace

bool readImageSources(const std::string& dir, std::vector<SheetDef>& sheets, std::vector<ImageDef>& images)
{
    sheets.clear();
    images.clear();
    std::set<int> ids, groups;
    std::set<std::string> frames, sheetNames;
    const std::vector<std::string> files = listImageSources(dir);
    if (files.empty()) {
        std::fprintf(stderr, "art: no images_*.txt in %s\n", dir.c_str());
        return false;
    }
    for (const std::string& name : files) {
        std::vector<SourceLine> lines;
        if (!readSourceLines(dir + "/" + name, lines)) return false;
        // Starts again at -1 for each file, so an img line needs a sheet line earlier in its own
        // file. An index stays good when the vector grows, where a pointer might not.
        int sheet = -1;  // index into sheets
        for (const SourceLine& line : lines) {
            const std::vector<std::string>& w = line.words;
            if (w[0] == "sheet") {
                SheetDef s;
                if (w.size() != 3 || !parseInt(w[1], s.groupId) || w[2].size() >= SHEET_NAME_FIELD) {
                    logAt(line, "sheet GROUP-ID NAME");
                    return false;
                }
                s.name = w[2];
                if (!groups.insert(s.groupId).second || !sheetNames.insert(s.name).second) {
                    logAt(line, "duplicate sheet");
                    return false;
                }
                sheets.push_back(s);
                sheet = static_cast<int>(sheets.size()) - 1;
                continue;
            }
            ImageDef def;
            def.where = line;
            if (w[0] == "img") {
                if (w.size() < 6 || sheet < 0 || !parseInt(w[1], def.id)) {
                    logAt(line, "img ID FRAME WIDTH HEIGHT RECIPE ARGS... after a sheet line");
                    return false;
                }
                def.frame = w[2];
                def.groupId = sheets[sheet].groupId;
                def.sheet = sheets[sheet].name;
                if (def.frame.size() >= FRAME_NAME_FIELD || !frames.insert(def.frame).second) {
                    logAt(line, "frame name too long or used twice: " + def.frame);
                    return false;
                }
                if (!ids.insert(def.id).second) {
                    logAt(line, "image id used twice: " + w[1]);
                    return false;
                }
                if (!size(line, w[3], w[4], def)) return false;
                def.recipe = w[5];
                def.args.assign(w.begin() + 6, w.end());
            } else if (w[0] == "file") {
                if (w.size() < 5) {
                    logAt(line, "file NAME WIDTH HEIGHT RECIPE ARGS...");
                    return false;
                }
                def.ownFile = true;
                def.sheet = w[1];
                if (!size(line, w[2], w[3], def)) return false;
                def.recipe = w[4];
                def.args.assign(w.begin() + 5, w.end());
            } else {
                logAt(line, "unknown line: " + w[0]);
                return false;
            }
            images.push_back(std::move(def));
        }
    }
    return true;
}

}  // namespace art
