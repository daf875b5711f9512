#pragma once
// File access of the managers: the writable directory and the package files (through the
// engine's file utilities), whole reads, and atomic whole-file writes (a temporary file in the
// same directory, every write and the close checked, then renamed over the old file; on any
// failure the old file stays as it was). A temporary file is named after its file:
// "<name>.tmp" and six letters or digits; one that a killed program left behind is removed at
// the next start.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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
    // Replaces the file at path with data, atomically; false when anything failed, with the
    // errno value of the step that failed in *error (when given; 0 on success).
    [[nodiscard]] static bool writeFileAtomic(const std::string& path, const uint8_t* data, size_t size,
                                              int* error = nullptr);
    [[nodiscard]] static bool writeFileAtomic(const std::string& path, const std::vector<uint8_t>& data,
                                              int* error = nullptr) {
        return writeFileAtomic(path, data.data(), data.size(), error);
    }
    // True when entry is a temporary file name of writeFileAtomic for the file name.
    static bool isTemporaryOf(const std::string& entry, const std::string& name);
    // Removes from dir (ending with '/') the regular files that are temporary files of the given
    // file names, and nothing else: no other name, no link (nor what it points to), no folder, no
    // file below dir. The number removed.
    static int removeStaleTemporaries(const std::string& dir, std::initializer_list<const char*> names);
    static bool fileExists(const std::string& path);
};
