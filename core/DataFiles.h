#pragma once
// File access of the managers: the writable directory and the package files (through the
// engine's file utilities), whole reads, and atomic whole-file writes (a temporary file in the
// same directory, every write and the close checked, then renamed over the old file; on any
// failure the old file stays as it was).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DataFiles {
public:
    // The writable directory, ending with '/'; created on demand.
    static std::string writablePath();
    // Reads a file of the application package (the assets directory) by name.
    static bool readPackageFile(const std::string& name, std::vector<uint8_t>& out);

    enum class ReadResult { Ok, Missing, Failed };
    // Reads a whole file by path.
    static ReadResult readFile(const std::string& path, std::vector<uint8_t>& out);
    // Replaces the file at path with data, atomically; false when anything failed.
    [[nodiscard]] static bool writeFileAtomic(const std::string& path, const uint8_t* data, size_t size);
    [[nodiscard]] static bool writeFileAtomic(const std::string& path, const std::vector<uint8_t>& data) {
        return writeFileAtomic(path, data.data(), data.size());
    }
    static bool fileExists(const std::string& path);
};
