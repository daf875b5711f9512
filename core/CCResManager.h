#pragma once
// The resource pack "res.z": texts by number, kept in memory, and data files by number, inflated
// on every request. The pack is read from the writable directory; on the first start, or when the
// copy there fails the checks, it is copied (atomically) from the application package. When that
// copy cannot be written the package's pack is used from memory all the same.
#include <cstdint>
#include <string>
#include <vector>

#include "core/SingleTon.h"
#include "core/logic/ResPack.h"

class CCResManager {
public:
    static constexpr const char* kPackFile = "res.z";

    CCResManager() = default;
    CCResManager(const CCResManager&) = delete;
    CCResManager& operator=(const CCResManager&) = delete;

    static CCResManager* shared() { return SingleTon<CCResManager>::instance(); }
    // shared()->ReloadRes().
    static bool Reload();

    // Frees what is loaded and loads the pack; false when neither the writable directory nor the
    // package holds an intact pack (the manager is then empty: no texts, no data files).
    bool ReloadRes();
    // The errno value of the copy to the writable directory that failed at the last load (the
    // pack then plays from the package's bytes); 0 when nothing failed.
    int copyError() const { return copyError_; }

    // Length of text id, 0 when absent. Copies the text (no terminator) to dst only when size is
    // at least the length.
    unsigned GetStr(unsigned id, unsigned size, unsigned char* dst) const;
    // The text as a string; empty when absent.
    std::string GetText(unsigned id) const;

    // The inflated data file id in a buffer from malloc (the caller frees it); size receives its
    // length when not null. Null when the id is unknown or the member cannot be read or inflated.
    unsigned char* LoadFile(unsigned long id, unsigned long* size) const;
    // The same into a vector; false on any failure.
    bool LoadFileData(unsigned long id, std::vector<uint8_t>& out) const;

    // A file of the application package with a terminating zero byte, from malloc; null on failure.
    static char* LoadLuaStr(const char* name);

    unsigned stringCount() const { return unsigned(pack_.strIndex.size()); }
    unsigned fileCount() const { return unsigned(pack_.fileIndex.size()); }
    int trailCount() const { return pack_.nTrail; }
    const ResPack& pack() const { return pack_; }

private:
    ResPack pack_;
    // The whole pack as read at the last load; data members are inflated from here.
    std::vector<uint8_t> packBytes_;
    int copyError_ = 0;
};
