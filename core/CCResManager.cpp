/*
 * Loads the resource pack and answers for texts and data files by number. ReloadRes tries the
 * writable copy first and then the package's. The parsed pack and its bytes are moved in together,
 * because the file index holds offsets into packBytes_; texts are read from the parsed pack's own
 * textBlock. LoadFile is LoadFileData with the result copied into a malloc buffer.
 */
#include "core/CCResManager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/DataFiles.h"
#include "core/logic/GzipMember.h"
#include "engine/Log.h"

namespace {

std::string packPath() { return DataFiles::writablePath() + CCResManager::kPackFile; }

}  // namespace

bool CCResManager::Reload() { return shared()->ReloadRes(); }

bool CCResManager::ReloadRes() {
    pack_ = ResPack();
    packBytes_.clear();
    copyError_ = 0;
    const std::string path = packPath();

    // Reading and parsing go into locals, so the members stay empty until a pack has passed
    // parse().
    std::vector<uint8_t> bytes;
    ResPack parsed;
    DataFiles::ReadResult read = DataFiles::readFile(path, bytes);
    if (read == DataFiles::ReadResult::Ok && ResPack::parse(bytes.data(), bytes.size(), parsed)) {
        pack_ = std::move(parsed);
        packBytes_ = std::move(bytes);
        return true;
    }
    // A missing copy is normal on a first start and is not logged; a failed read and a failed
    // parse are.
    if (read != DataFiles::ReadResult::Missing)
        eng::log("%s in the writable directory is broken; copying it again", kPackFile);

    if (!DataFiles::readPackageFile(kPackFile, bytes)) {
        eng::log("%s is not in the package", kPackFile);
        return false;
    }
    if (!ResPack::parse(bytes.data(), bytes.size(), parsed)) {
        eng::log("%s in the package is broken", kPackFile);
        return false;
    }
    // A data directory that cannot be written (read-only, full, not a folder) still plays: the
    // package's pack is kept in memory, and the next start tries the copy again.
    int error = 0;
    if (!DataFiles::writeFileAtomic(path, bytes, &error)) {
        // EIO stands in when the write fails without an errno value, so a failed copy never leaves
        // copyError() at 0.
        copyError_ = error != 0 ? error : EIO;
        eng::log("%s cannot be copied to the writable directory; playing from the package's", kPackFile);
    }
    pack_ = std::move(parsed);
    packBytes_ = std::move(bytes);
    return true;
}

unsigned CCResManager::GetStr(unsigned id, unsigned size, unsigned char* dst) const {
    int i = ResPack::find(pack_.strIndex, id);
    if (i < 0) return 0;
    const ResPackEntry& e = pack_.strIndex[size_t(i)];
    // The length comes back even when nothing is copied: for a 10-byte text and a size of 8, dst
    // stays untouched and 10 is returned.
    if (dst && size >= e.length && e.length > 0) std::memcpy(dst, pack_.textBlock.data() + e.offset, e.length);
    return e.length;
}

std::string CCResManager::GetText(unsigned id) const {
    int i = ResPack::find(pack_.strIndex, id);
    if (i < 0) return std::string();
    const ResPackEntry& e = pack_.strIndex[size_t(i)];
    if (e.length == 0) return std::string();
    return std::string(reinterpret_cast<const char*>(pack_.textBlock.data()) + e.offset, e.length);
}

bool CCResManager::LoadFileData(unsigned long id, std::vector<uint8_t>& out) const {
    out.clear();
    // unsigned long can have 64 bits; without this check 0x100000002 would be cut to 2 and give
    // another file.
    if (id > 0xFFFFFFFFul) return false;
    int i = ResPack::find(pack_.fileIndex, uint32_t(id));
    if (i < 0) return false;
    // parse() checked that every member lies inside the pack
    const ResPackEntry& e = pack_.fileIndex[size_t(i)];
    // Added in 64 bits, so a large offset plus length cannot wrap round and pass.
    if (uint64_t(e.offset) + e.length > packBytes_.size()) return false;
    return inflateGzipMember(packBytes_.data() + e.offset, e.length, out);
}

unsigned char* CCResManager::LoadFile(unsigned long id, unsigned long* size) const {
    std::vector<uint8_t> out;
    if (!LoadFileData(id, out)) return nullptr;
    // malloc(0) may return null, which would look like a failure, so an empty file gets a one-byte
    // buffer and a size of 0.
    unsigned char* p = static_cast<unsigned char*>(std::malloc(out.empty() ? 1 : out.size()));
    if (!p) return nullptr;
    if (!out.empty()) std::memcpy(p, out.data(), out.size());
    if (size) *size = out.size();
    return p;
}

char* CCResManager::LoadLuaStr(const char* name) {
    std::vector<uint8_t> bytes;
    if (!name || !DataFiles::readPackageFile(name, bytes)) return nullptr;
    char* p = static_cast<char*>(std::malloc(bytes.size() + 1));
    if (!p) return nullptr;
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    p[bytes.size()] = '\0';
    return p;
}
