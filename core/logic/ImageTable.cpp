/*
 * Parses a group count with its records, then an image count with its records, into two vectors.
 * Both are sorted by id before the table is returned, because the index lookups bisect them; code
 * that changes a vector later must keep that order. The indexes are positions in the vectors, not
 * ids.
 */
#include "core/logic/ImageTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/logic/LeBytes.h"

namespace {

// Both record kinds have this size: 4 + 104 for a group, 4 + 4 + 100 for an image.
constexpr size_t kRecordBytes = 108;
constexpr size_t kGroupNameBytes = 104;
constexpr size_t kFrameNameBytes = 100;

std::string boundedName(LeReader& in, size_t width) {
    std::vector<char> raw(width);
    in.bytes(raw.data(), width);
    // strnlen stops at the width, so a name that fills its field without a terminating zero is
    // still read correctly.
    return std::string(raw.data(), strnlen(raw.data(), width));
}

// How many records of recordBytes are really there, when the file claims claimed.
size_t available(LeReader& in, int32_t claimed, void (*logLine)(const char*), const char* what) {
    // With 250 bytes left, 2 whole records fit, so a claim of 5 is cut to 2; a negative claim
    // gives 0.
    size_t fit = in.left() / kRecordBytes;
    if (claimed < 0 || static_cast<size_t>(claimed) > fit) {
        if (logLine) {
            char line[128];
            snprintf(line, sizeof line, "image table: %s count %d does not fit the file; %zu read", what, claimed,
                     claimed < 0 ? size_t(0) : fit);
            logLine(line);
        }
        return claimed < 0 ? 0 : fit;
    }
    return static_cast<size_t>(claimed);
}

template <class T>
void sortUnique(std::vector<T>& v, void (*logLine)(const char*), const char* what) {
    // The stable sort keeps equal ids in file order, and unique keeps the first of each run, so
    // the first record wins.
    std::stable_sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.id < b.id; });
    size_t before = v.size();
    v.erase(std::unique(v.begin(), v.end(), [](const T& a, const T& b) { return a.id == b.id; }), v.end());
    if (v.size() != before && logLine) {
        char line[96];
        snprintf(line, sizeof line, "image table: %zu duplicate %s ids dropped", before - v.size(), what);
        logLine(line);
    }
}

template <class T>
int bisect(const std::vector<T>& v, int32_t id) {
    // An empty table starts with hi at -1, so the loop is skipped and the result is -1.
    int lo = 0, hi = static_cast<int>(v.size()) - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (v[mid].id == id) return mid;
        if (id < v[mid].id) hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

}  // namespace

int ImageTable::imageIndex(int32_t id) const { return bisect(images, id); }
int ImageTable::groupIndex(int32_t id) const { return bisect(groups, id); }

ImageTable parseImageTable(const uint8_t* data, size_t size, void (*logLine)(const char*)) {
    ImageTable table;
    if (!data || size < 4) return table;
    LeReader in(data, size);
    // The count is consumed before available runs, so its four bytes are not taken for record
    // data.
    size_t groups = available(in, in.i32(), logLine, "group");
    // The image count follows the group records; when the groups were cut short there is none.
    bool groupsWhole = true;
    {
        // A second reader fetches the claimed count again, since groups holds only the possibly
        // reduced one.
        LeReader peek(data, size);
        int32_t claimed = peek.i32();
        groupsWhole = claimed >= 0 && static_cast<size_t>(claimed) == groups;
    }
    for (size_t i = 0; i < groups; ++i) {
        stuImageGroup_tag g;
        g.id = in.i32();
        g.name = boundedName(in, kGroupNameBytes);
        table.groups.push_back(std::move(g));
    }
    if (groupsWhole && in.left() >= 4) {
        size_t images = available(in, in.i32(), logLine, "image");
        for (size_t i = 0; i < images; ++i) {
            stuImageDef_tag d;
            d.id = in.i32();
            d.groupId = in.i32();
            d.frameName = boundedName(in, kFrameNameBytes);
            table.images.push_back(std::move(d));
        }
    }
    sortUnique(table.groups, logLine, "group");
    sortUnique(table.images, logLine, "image");
    return table;
}
