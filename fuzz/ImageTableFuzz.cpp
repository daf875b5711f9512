// The image table (data file 2): both tables come out sorted by id without duplicates, no more
// records than the bytes can hold, and every id finds its own row by bisection.
#include <cstring>

#include "FuzzCheck.h"
#include "core/logic/ImageTable.h"

namespace {

constexpr size_t kRecordBytes = 108;

template <class T, class Find>
void checkSorted(const std::vector<T>& rows, Find find) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) FUZZ_CHECK(rows[i - 1].id < rows[i].id);
        FUZZ_CHECK(find(rows[i].id) == int(i));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImageTable table = parseImageTable(data, size, [](const char*) {});
    FUZZ_CHECK((table.groups.size() + table.images.size()) * kRecordBytes <= size);
    checkSorted(table.groups, [&](int32_t id) { return table.groupIndex(id); });
    checkSorted(table.images, [&](int32_t id) { return table.imageIndex(id); });
    for (const auto& g : table.groups) FUZZ_CHECK(g.name.size() < 105 && g.name.find('\0') == std::string::npos);
    for (const auto& d : table.images)
        FUZZ_CHECK(d.frameName.size() <= 100 && d.frameName.find('\0') == std::string::npos);
    if (!table.images.empty()) {
        // An id below the smallest is absent.
        const int32_t low = table.images.front().id;
        if (low > INT32_MIN) FUZZ_CHECK(table.imageIndex(low - 1) == -1);
    }
    return 0;
}
