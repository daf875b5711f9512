/*
 * Builds the art in a fixed order: it gathers picture definitions from the image sources and the
 * track's ground pictures, draws each one, and packs the results into sheets. The image table
 * follows the packing, and the skeletons come last because their sources are read with the map
 * from frame names to image ids. Pictures marked ownFile skip the sheets and are written straight
 * to a PNG. The first failure ends the build, and files written before it stay in outDir.
 */
#include "assets/tool/art/ArtBuilder.h"

#include <cairo.h>

#include <cstdio>
#include <map>
#include <memory>

#include "assets/tool/TrackSource.h"
#include "assets/tool/art/ArtCanvas.h"
#include "assets/tool/art/ImageSource.h"
#include "assets/tool/art/ImageTableWriter.h"
#include "assets/tool/art/RecipeBook.h"
#include "assets/tool/art/SheetPacker.h"
#include "assets/tool/art/SkeletonSource.h"
#include "assets/tool/art/SkeletonWriter.h"

namespace {

// Lets unique_ptr release a surface on each early return.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Returns null after a failure. The context is destroyed before the result is examined, so neither
// way out leaks it, and the surface is released by its owner.
Surface drawPicture(const art::RecipeBook& book, const art::ImageDef& def)
{
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, def.width, def.height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_t* cr = cairo_create(s.get());
    art::ArtCanvas canvas(cr, def.width, def.height);
    const bool ok = book.draw(def.recipe, canvas, def.args);
    // A cairo context keeps its first error and ignores later drawing, so one check after the
    // recipe covers all of its calls.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (!ok || !drawn) {
        art::logAt(def.where, (book.has(def.recipe) ? "cannot draw with recipe " : "unknown recipe ") + def.recipe);
        return nullptr;
    }
    // Finishes pending drawing before the pixels are read from the surface directly.
    cairo_surface_flush(s.get());
    return s;
}

constexpr int GROUND_SHEET_BASE = 900;  // group id of theme t's ground sheet: base + t

// The ground pictures the track's tiles are cut from are described with the track content; each
// theme's pictures share one sheet.
bool addGroundPictures(const std::string& sourceDir, std::vector<art::SheetDef>& sheets,
                       std::vector<art::ImageDef>& images)
{
    std::vector<GroundPicture> pictures;
    std::string error;
    if (!readGroundPictures(sourceDir, pictures, error)) {
        std::fprintf(stderr, "art: %s\n", error.c_str());
        return false;
    }
    for (const GroundPicture& p : pictures) {
        const std::string sheet = "ground" + std::to_string(p.theme);
        bool known = false;
        // A theme's sheet is added once, when its first picture appears: theme 2 gives the sheet
        // "ground2" with group id 902.
        for (const art::SheetDef& s : sheets) known = known || s.name == sheet;
        if (!known) sheets.push_back({GROUND_SHEET_BASE + p.theme, sheet});
        art::ImageDef def;
        def.id = p.id;
        def.groupId = GROUND_SHEET_BASE + p.theme;
        def.sheet = sheet;
        def.frame = "ground_" + std::to_string(p.id) + ".png";
        def.width = p.width;
        def.height = p.height;
        def.recipe = "ground";
        // The order is a contract with the "ground" recipe: six fixed arguments, then the surface
        // as x, y pairs from index 6 on.
        def.args = {std::to_string(p.theme), p.plank ? "plank" : "ground", std::to_string(p.thickness),
                    p.edgeLeft ? "1" : "0",  p.edgeRight ? "1" : "0",      std::to_string(p.variant)};
        for (const auto& pt : p.surface) {
            def.args.push_back(std::to_string(pt.first));
            def.args.push_back(std::to_string(pt.second));
        }
        def.where.file = sourceDir + "/tiles.txt";
        images.push_back(def);
    }
    return true;
}

}  // namespace

bool buildArt(const std::string& sourceDir, const std::string& outDir, std::vector<unsigned char>& imageTable,
              std::vector<unsigned char>& skeletonFile)
{
    imageTable.clear();
    skeletonFile.clear();
    const std::string artDir = sourceDir + "/art";
    std::vector<art::SheetDef> sheets;
    std::vector<art::ImageDef> images;
    if (!art::readImageSources(artDir, sheets, images)) return false;
    if (!addGroundPictures(sourceDir, sheets, images)) return false;

    const art::RecipeBook book;
    std::map<std::string, std::vector<art::PackedFrame>> bySheet;
    // Owns the drawn surfaces until the sheets are packed, since PackedFrame holds only a raw
    // pointer to its surface.
    std::vector<Surface> keep;
    for (const art::ImageDef& def : images) {
        Surface s = drawPicture(book, def);
        if (!s) return false;
        if (def.ownFile) {
            // For these pictures the sheet field is the output file name. The surface is freed at
            // the end of this pass.
            const std::string path = outDir + "/" + def.sheet;
            if (cairo_surface_write_to_png(s.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
                return false;
            }
            continue;
        }
        art::PackedFrame f;
        f.name = def.frame;
        f.surface = s.get();
        f.width = def.width;
        f.height = def.height;
        bySheet[def.sheet].push_back(f);
        // Moving the owner does not move the cairo surface, so the pointer already stored in f
        // stays valid.
        keep.push_back(std::move(s));
    }
    // Walks the declared sheets rather than bySheet, so a sheet that received no picture is
    // reported as an error.
    for (const art::SheetDef& sheet : sheets) {
        auto it = bySheet.find(sheet.name);
        if (it == bySheet.end()) {
            std::fprintf(stderr, "art: sheet %s has no images\n", sheet.name.c_str());
            return false;
        }
        if (!art::packSheet(outDir, sheet.name, it->second)) return false;
    }
    if (!art::writeImageTable(sheets, images, imageTable)) return false;

    std::map<std::string, int> idsByFrame;
    // Pictures with their own file are left out, as they are not sheet frames. If two frames share
    // a name, the later id wins.
    for (const art::ImageDef& def : images)
        if (!def.ownFile) idsByFrame[def.frame] = def.id;
    std::vector<art::SkeletonDef> skeletons;
    if (!art::readSkeletonSources(artDir, idsByFrame, skeletons)) return false;
    if (!art::writeSkeletonFile(skeletons, skeletonFile)) return false;
    std::fprintf(stderr, "art: %zu pictures in %zu sheets, %zu skeletons\n", images.size(), sheets.size(),
                 skeletons.size());
    return true;
}
