// The version file "app_version.dat": four bytes or more decode, and the word encodes back to
// the bytes it came from.
#include <cstring>

#include "FuzzCheck.h"
#include "core/logic/ProfileRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t version = 0;
    if (!AppVersionWord::decode(data, size, version)) {
        FUZZ_CHECK(size < AppVersionWord::kSize);
        return 0;
    }
    std::vector<uint8_t> bytes = AppVersionWord::encode(version);
    FUZZ_CHECK(bytes.size() == AppVersionWord::kSize);
    FUZZ_CHECK(std::memcmp(bytes.data(), data, bytes.size()) == 0);
    return 0;
}
