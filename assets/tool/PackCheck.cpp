/*
 * Reads a built pack through two independent readers and compares what they return. A strict parse
 * comes first and ends the check on a layout error; then a copy of the pack goes into a scratch
 * directory, the shared file utilities are pointed at it, and the pack manager loads it from
 * there. Entries are walked in the strict reader's index order, so the listing is sorted by id.
 */
#include "assets/tool/PackCheck.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "assets/tool/PackReader.h"
#include "core/CCResManager.h"
#include "core/SingleTon.h"
#include "engine/FileUtils.h"

namespace fs = std::filesystem;

namespace {
// A scratch package directory holding a copy of the pack and an empty writable directory, for as
// long as the check runs; the file utilities are put back afterwards.
class ScratchDirs {
public:
    bool make(const std::string& pack)
    {
        char tmpl[] = "/tmp/kwed_check_XXXXXX";
        // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
        // pointer to a literal.
        if (!mkdtemp(tmpl)) return false;
        // Recorded before anything else can fail, so the destructor also removes a directory that
        // was only partly filled.
        root_ = tmpl;
        std::error_code ec;
        fs::create_directories(root_ / "package", ec);
        if (!ec) fs::create_directories(root_ / "data", ec);
        if (!ec) fs::copy_file(pack, root_ / "package" / CCResManager::kPackFile, ec);
        if (ec) return false;
        eng::FileUtils::shared().setAssetsPath((root_ / "package").string() + "/");
        eng::FileUtils::shared().setWritablePath((root_ / "data").string() + "/");
        return true;
    }
    ~ScratchDirs()
    {
        // Runs on every exit from checkPack once the object exists. The manager pointer fetched
        // there must not be used after this.
        SingleTon<CCResManager>::destroy();
        eng::FileUtils::shared().reset();
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

private:
    fs::path root_;
};
}  // namespace

int checkPack(const std::string& path, std::FILE* out)
{
    PackReader strict;
    if (!strict.load(path)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), strict.error().c_str());
        return 1;
    }

    ScratchDirs dirs;
    if (!dirs.make(path)) {
        std::fprintf(stderr, "%s: cannot make a scratch directory for the check\n", path.c_str());
        return 1;
    }
    CCResManager* res = CCResManager::shared();
    if (!res->ReloadRes()) {
        std::fprintf(stderr, "%s: the game's pack manager refuses the pack\n", path.c_str());
        return 1;
    }

    int faults = 0;
    // A count mismatch is tallied but does not stop the check, so the entries at fault are still
    // named below.
    if (res->stringCount() != strict.textIndex().size() || res->fileCount() != strict.fileIndex().size()) {
        std::fprintf(stderr, "%s: the game's pack manager sees other counts\n", path.c_str());
        ++faults;
    }
    std::fprintf(out, "%zu texts\n", strict.textIndex().size());
    for (const auto& e : strict.textIndex()) {
        std::string mine;
        // The length returned for a null buffer must also match the index, besides the text
        // itself.
        if (!strict.text(e.id, mine) || res->GetText(e.id) != mine || res->GetStr(e.id, 0, nullptr) != e.length) {
            std::fprintf(stderr, "%s: text %u does not read back\n", path.c_str(), e.id);
            ++faults;
            continue;
        }
        std::fprintf(out, "text %u %u\n", e.id, e.length);
    }
    std::fprintf(out, "%zu data files\n", strict.fileIndex().size());
    for (const auto& e : strict.fileIndex()) {
        Bytes mine;
        std::vector<uint8_t> game;
        if (!strict.file(e.id, mine) || !res->LoadFileData(e.id, game) || game != mine) {
            std::fprintf(stderr, "%s: data file %u does not read back\n", path.c_str(), e.id);
            ++faults;
            continue;
        }
        // Prints the inflated size, because the index length of a data file is its compressed
        // size.
        std::fprintf(out, "file %u %zu\n", e.id, game.size());
    }
    std::fprintf(out, "%d trailing records\n", strict.trailCount());
    return faults ? 1 : 0;
}
