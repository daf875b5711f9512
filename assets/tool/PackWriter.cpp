/*
 * Collects texts and data files in maps keyed by id, then serialises them into one image. The maps
 * supply the ascending, duplicate-free order the indexes need, whatever order entries were added
 * in. Building leaves the writer unchanged, so more entries can be added and the image built
 * again. The image is complete in memory before the target path is touched.
 */
#include "assets/tool/PackWriter.h"

#include <cstdio>
#include <limits>

#include "assets/tool/Gzip.h"

namespace {
constexpr size_t kIndexEntry = 12;
constexpr uint64_t kMaxOffset = std::numeric_limits<uint32_t>::max();
}  // namespace

bool PackWriter::addText(uint32_t id, const std::string& text)
{
    // emplace leaves an existing entry alone, so the first text given for an id stays.
    if (!texts_.emplace(id, text).second) {
        std::fprintf(stderr, "pack: text %u given twice\n", id);
        return false;
    }
    return true;
}

bool PackWriter::addFile(uint32_t id, const Bytes& content)
{
    if (!files_.emplace(id, content).second) {
        std::fprintf(stderr, "pack: data file %u given twice\n", id);
        return false;
    }
    return true;
}

bool PackWriter::build(Bytes& out) const
{
    // On a false return, out may hold a partial image and must not be used.
    out.clear();
    putU32(out, static_cast<uint32_t>(texts_.size()));
    if (!texts_.empty()) {
        std::string block;
        for (const auto& [id, text] : texts_) {
            // Text offsets count from the start of the uncompressed block, so the limit applies to
            // that and not to the compressed size.
            if (block.size() + text.size() > kMaxOffset) return false;
            putU32(out, id);
            putU32(out, static_cast<uint32_t>(text.size()));
            putU32(out, static_cast<uint32_t>(block.size()));
            block += text;
        }
        Bytes member;
        if (!gzipMember(reinterpret_cast<const unsigned char*>(block.data()), block.size(), member)) {
            std::fprintf(stderr, "pack: cannot compress the text block\n");
            return false;
        }
        putU32(out, static_cast<uint32_t>(member.size()));
        out.insert(out.end(), member.begin(), member.end());
    }

    putU32(out, static_cast<uint32_t>(files_.size()));
    // The index comes before the members but needs their compressed sizes, so the members are held
    // back until it is written.
    std::vector<Bytes> members;
    members.reserve(files_.size());
    // Absolute position of the first member, just past the index still to be written. With no
    // texts and two files, out holds 8 bytes here, giving 8 + 24 = 32. The 64-bit type lets the
    // limit check below see a sum above 32 bits.
    uint64_t offset = out.size() + kIndexEntry * files_.size();
    for (const auto& [id, content] : files_) {
        Bytes member;
        if (!gzipMember(content.data(), content.size(), member)) {
            std::fprintf(stderr, "pack: cannot compress data file %u\n", id);
            return false;
        }
        if (offset + member.size() > kMaxOffset) return false;
        putU32(out, id);
        putU32(out, static_cast<uint32_t>(member.size()));
        putU32(out, static_cast<uint32_t>(offset));
        offset += member.size();
        members.push_back(std::move(member));
    }
    for (const Bytes& m : members) out.insert(out.end(), m.begin(), m.end());
    putI32(out, 0);  // no trailing records
    return true;
}

bool PackWriter::writeFile(const std::string& path) const
{
    Bytes image;
    return build(image) && writeFileAtomically(path, image);
}

bool writeFileAtomically(const std::string& path, const Bytes& bytes)
{
    // The temporary file sits beside the target, so the rename stays within one directory. Until
    // then an existing target keeps its old content.
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", tmp.c_str());
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so fclose can report a write failure. It
    // comes first in the expression so that the file is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}
