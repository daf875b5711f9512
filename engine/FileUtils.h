#pragma once
// Where files come from: the package (assets) directory, extra search paths, and the writable
// directory for the player's files.
//
// Assets directory: setAssetsPath(), else the environment variable the application named for it,
// else "assets/" next to the executable.
// Writable directory: setWritablePath(), else the application's environment variable for it, else
// $XDG_DATA_HOME/NAME/, else ~/.local/share/NAME/, where NAME is the data-directory name the
// application gave (the executable's file name until it gives one); it is created when first
// asked for. Every directory path ends with '/'.
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    // What the application calls its directories; the engine has no names of its own.
    struct Names {
        std::string dataDirName;      // the writable directory's name under $XDG_DATA_HOME
        std::string assetsVariable;   // environment variable naming the assets directory; empty: none
        std::string dataDirVariable;  // environment variable naming the writable directory; empty: none
    };

    static FileUtils& shared();

    // Takes the names and the defaults from them again, as reset() does.
    void setNames(const Names& names);

    void setAssetsPath(const std::string& dir);
    const std::string& getAssetsPath() const { return assetsPath_; }
    // The writable directory (created on demand), ending with '/'.
    std::string getWritablePath();
    void setWritablePath(const std::string& dir);

    // Extra directories searched after the assets directory, in the order added. A relative
    // search path is taken relative to the assets directory.
    void addSearchPath(const std::string& dir);

    // An absolute name as it is; otherwise the first of assets directory and search paths that
    // holds a regular file of that name; the name itself when none does.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    static bool isAbsolutePath(const std::string& path);
    // The whole file (resolved as above); empty with *ok = false when it cannot be read.
    std::vector<unsigned char> getFileData(const std::string& name, bool* ok = nullptr) const;

    // Back to the defaults from the environment (tests); the names are kept.
    void reset();

private:
    FileUtils();
    Names names_;
    std::string assetsPath_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

}  // namespace eng
