/*
 * Packs drawn pictures into one PNG sheet and writes the plist that says where each of them lies.
 * packSheet first works out the positions and stores them in the frames themselves, then draws the
 * sheet from them, and last hands the same frames to sheetPlist, so picture and list agree. Layout
 * has to finish before drawing starts, because the size of the surface is known only once the last
 * frame has its place.
 */
#include "assets/tool/art/SheetPacker.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace art {

namespace {

constexpr int SHEET_WIDTH = 2048;
constexpr int MAX_SHEET_HEIGHT = 4096;
constexpr int GAP = 2;

// Works in a single pass, so the ampersand of an entity just written is not escaped again. Quotes
// stay as they are, since the results stand only between tags, not in attributes.
std::string escape(const std::string& s)
{
    std::string r;
    for (char c : s) {
        if (c == '&') r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else
            r += c;
    }
    return r;
}

// rect(2, 2, 100, 50) gives "{{2,2},{100,50}}".
std::string rect(int x, int y, int w, int h)
{
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

std::string pair(int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; }

}  // namespace

std::string sheetPlist(const std::string& textureFile, int width, int height, const std::vector<PackedFrame>& frames)
{
    std::string s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    s += "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (const PackedFrame& f : frames) {
        s += "\t\t<key>" + escape(f.name) + "</key>\n\t\t<dict>\n";
        s += "\t\t\t<key>frame</key>\n\t\t\t<string>" + rect(f.x, f.y, f.width, f.height) + "</string>\n";
        // Frames are packed whole, without trimming or turning, so the offset is zero and the
        // source size equals the packed size.
        s += "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n";
        s += "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n";
        s += "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>" + rect(0, 0, f.width, f.height) + "</string>\n";
        s += "\t\t\t<key>sourceSize</key>\n\t\t\t<string>" + pair(f.width, f.height) + "</string>\n";
        s += "\t\t</dict>\n";
    }
    s += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n";
    s += "\t\t<key>textureFileName</key>\n\t\t<string>" + escape(textureFile) + "</string>\n";
    s += "\t\t<key>size</key>\n\t\t<string>" + pair(width, height) + "</string>\n";
    s += "\t</dict>\n</dict>\n</plist>\n";
    return s;
}

bool packSheet(const std::string& dir, const std::string& name, std::vector<PackedFrame>& frames)
{
    // Sorting pointers leaves the caller's vector, and with it the order of the plist, unchanged.
    std::vector<PackedFrame*> order;
    for (PackedFrame& f : frames) order.push_back(&f);
    std::stable_sort(order.begin(), order.end(),
                     [](const PackedFrame* a, const PackedFrame* b) { return a->height > b->height; });
    int x = GAP, y = GAP, shelf = 0, usedWidth = 0;
    for (PackedFrame* f : order) {
        // Passing this test means the frame fits on an empty shelf, so one wrap below is enough.
        if (f->width + 2 * GAP > SHEET_WIDTH) {
            std::fprintf(stderr, "art: frame %s is wider than a sheet\n", f->name.c_str());
            return false;
        }
        // With widths 1000, 1000 and 100, x runs 2, 1004, 2006; the third would need 2006 + 100 +
        // 2 = 2108, so it opens a new shelf.
        if (x + f->width + GAP > SHEET_WIDTH) {
            x = GAP;
            y += shelf + GAP;
            shelf = 0;
        }
        f->x = x;
        f->y = y;
        x += f->width + GAP;
        shelf = std::max(shelf, f->height);
        usedWidth = std::max(usedWidth, x);
    }
    const int height = std::max(1, y + shelf + GAP);
    const int width = std::max(1, usedWidth);
    if (height > MAX_SHEET_HEIGHT) {
        std::fprintf(stderr, "art: sheet %s needs %d pixels of height\n", name.c_str(), height);
        return false;
    }
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    // SOURCE copies the pixels with their alpha instead of blending them with the sheet.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const PackedFrame& f : frames) {
        cairo_set_source_surface(cr, f.surface, f.x, f.y);
        cairo_rectangle(cr, f.x, f.y, f.width, f.height);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    const std::string png = dir + "/" + name + ".png";
    const bool pngOk = cairo_surface_write_to_png(sheet, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!pngOk) {
        std::fprintf(stderr, "art: cannot write %s\n", png.c_str());
        return false;
    }
    const std::string plist = dir + "/" + name + ".plist";
    std::ofstream out(plist, std::ios::binary | std::ios::trunc);
    out << sheetPlist(name + ".png", width, height, frames);
    // Closing flushes the buffer, so a late write error shows in the test below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "art: cannot write %s\n", plist.c_str());
        return false;
    }
    return true;
}

}  // namespace art
