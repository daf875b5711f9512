/*
 * Checks the sheets and images and then packs them into bytes: a count and the group records, then
 * a count and the image records. Both kinds of record take 108 bytes (4 + 104 and 4 + 4 + 100), so
 * 2 sheets and 3 images give 4 + 216 + 4 + 324 = 548. The checks come before the first write, so a
 * failure leaves out as it was.
 */
#include "assets/tool/art/ImageTableWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>

namespace art {

namespace {

constexpr size_t GROUP_NAME_FIELD = 104;
constexpr size_t FRAME_NAME_FIELD = 100;

// Writes the lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void putI32(std::vector<unsigned char>& out, std::int32_t v)
{
    const std::uint32_t u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFF));
}

// Fills exactly field bytes, padded with zeros. The last byte is zero even for a name that is too
// long.
void putName(std::vector<unsigned char>& out, const std::string& s, size_t field)
{
    for (size_t i = 0; i < field; ++i)
        out.push_back(i < s.size() && i + 1 < field ? static_cast<unsigned char>(s[i]) : 0);
}

}  // namespace

bool writeImageTable(const std::vector<SheetDef>& sheets, const std::vector<ImageDef>& images,
                     std::vector<unsigned char>& out)
{
    std::vector<SheetDef> groups = sheets;
    std::sort(groups.begin(), groups.end(), [](const SheetDef& a, const SheetDef& b) { return a.groupId < b.groupId; });
    std::set<int> groupIds;
    for (const SheetDef& g : groups) {
        if (!groupIds.insert(g.groupId).second || g.name.size() >= GROUP_NAME_FIELD) {
            std::fprintf(stderr, "art: sheet %d (%s) repeated or named too long\n", g.groupId, g.name.c_str());
            return false;
        }
    }
    std::vector<const ImageDef*> table;
    for (const ImageDef& i : images)
        if (!i.ownFile) table.push_back(&i);
    // Sorting puts equal ids next to each other, which the duplicate check below relies on.
    std::sort(table.begin(), table.end(), [](const ImageDef* a, const ImageDef* b) { return a->id < b->id; });
    for (size_t i = 0; i < table.size(); ++i) {
        if (i > 0 && table[i]->id == table[i - 1]->id) {
            std::fprintf(stderr, "art: image id %d used twice\n", table[i]->id);
            return false;
        }
        if (!groupIds.count(table[i]->groupId) || table[i]->frame.size() >= FRAME_NAME_FIELD) {
            std::fprintf(stderr, "art: image %d has no sheet or too long a frame name\n", table[i]->id);
            return false;
        }
    }
    out.clear();
    putI32(out, static_cast<std::int32_t>(groups.size()));
    for (const SheetDef& g : groups) {
        putI32(out, g.groupId);
        putName(out, g.name, GROUP_NAME_FIELD);
    }
    putI32(out, static_cast<std::int32_t>(table.size()));
    for (const ImageDef* i : table) {
        putI32(out, i->id);
        putI32(out, i->groupId);
        putName(out, i->frame, FRAME_NAME_FIELD);
    }
    return true;
}

}  // namespace art
