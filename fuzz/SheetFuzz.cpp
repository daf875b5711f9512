// A sprite sheet's property list: every frame kept has a name and a place in the sheet of finite,
// not negative numbers below a million, a finite offset and an untrimmed size that is not negative.
#include <cmath>
#include <string>

#include "FuzzCheck.h"
#include "engine/SheetDescription.h"

namespace {

bool sane(float v) { return std::isfinite(v) && std::fabs(v) < 1.0e6f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    eng::SheetDescription sheet;
    std::string error;
    if (!eng::parseSheetDescription(xml, sheet, &error)) return 0;
    for (const eng::FrameDescription& f : sheet.frames) {
        FUZZ_CHECK(!f.name.empty());
        const eng::Rect& r = f.rect;
        FUZZ_CHECK(sane(r.origin.x) && sane(r.origin.y) && sane(r.size.width) && sane(r.size.height));
        FUZZ_CHECK(r.origin.x >= 0 && r.origin.y >= 0 && r.size.width >= 0 && r.size.height >= 0);
        FUZZ_CHECK(sane(f.offset.x) && sane(f.offset.y));
        FUZZ_CHECK(sane(f.sourceSize.width) && sane(f.sourceSize.height));
        FUZZ_CHECK(f.sourceSize.width >= 0 && f.sourceSize.height >= 0);
    }
    return 0;
}
