// The settings file "app_set.dat": a record that decodes encodes back to the bytes it came from,
// and repair leaves the login streak inside the seven days, at once and for good.
#include <cstring>

#include "FuzzCheck.h"
#include "core/logic/ProfileRecords.h"
#include "core/logic/ProfileRepair.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stuAppSet_tag set;
    if (!stuAppSet_tag::decode(data, size, set)) {
        FUZZ_CHECK(size < stuAppSet_tag::kSize);
        return 0;
    }
    std::vector<uint8_t> bytes = set.encode();
    FUZZ_CHECK(bytes.size() == stuAppSet_tag::kSize);
    FUZZ_CHECK(std::memcmp(bytes.data(), data, bytes.size()) == 0);

    const bool changed = ProfileRepair::settings(set);
    FUZZ_CHECK(set.loginStreak >= 0 && set.loginStreak < kLoginStreakDays);
    FUZZ_CHECK(!ProfileRepair::settings(set));
    stuAppSet_tag back;
    FUZZ_CHECK(stuAppSet_tag::decode(set.encode().data(), stuAppSet_tag::kSize, back));
    FUZZ_CHECK(back.encode() == set.encode());
    FUZZ_CHECK(changed == (back.encode() != bytes));
    return 0;
}
