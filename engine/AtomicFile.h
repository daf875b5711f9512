#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file in the
// same directory ("<path>.tmp" and six letters or digits), every write, the sync and the close
// are checked, the file is given its mode and renamed over the old one. On any failure the old
// file stays as it was and the temporary file is removed.
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

constexpr const char* kAtomicTemporarySuffix = ".tmp";
constexpr size_t kAtomicTemporaryRandom = 6;  // the letters or digits after the suffix

// Replaces the file at path with size bytes of data, with the permission bits mode; false (logged)
// when anything failed, with the errno value of the step that failed in *error (when given; 0 on
// success).
[[nodiscard]] bool writeFileAtomic(const std::string& path, const uint8_t* data, size_t size, unsigned mode,
                                   int* error = nullptr);

}  // namespace eng
