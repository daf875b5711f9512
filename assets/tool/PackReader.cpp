/*
 * Parses a pack image front to back and refuses the first departure from the expected layout. The
 * image is copied into the object; the text block is inflated during the parse, while data files
 * are inflated from the kept image at each request. Lookups rely on the ordering and bounds
 * established by the parse, so they are meaningful only after it has returned true.
 */
#include "assets/tool/PackReader.h"

#include <algorithm>
#include <cstdio>

#include "assets/tool/Gzip.h"

namespace {
constexpr size_t kTrailRecord = 40;

bool readIndex(ByteReader& r, uint32_t count, std::vector<PackReader::Entry>& out)
{
    // Dividing the remaining bytes avoids an overflow in count * 12 and keeps a bogus count from
    // reaching reserve. With 30 bytes left, at most 2 entries are accepted.
    if (count > r.remaining() / 12) return false;
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        PackReader::Entry e{};
        e.id = r.u32();
        e.length = r.u32();
        e.offset = r.u32();
        out.push_back(e);
    }
    return r.ok();
}

// Equal neighbours fail too, which rules out duplicate ids and gives find the order its binary
// search needs.
bool strictlyAscending(const std::vector<PackReader::Entry>& index)
{
    for (size_t i = 1; i < index.size(); ++i)
        if (index[i - 1].id >= index[i].id) return false;
    return true;
}
}  // namespace

bool readWholeFile(const std::string& path, Bytes& out)
{
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    // fread returns 0 both at the end and on an error, so ferror tells them apart.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool PackReader::fail(const std::string& why)
{
    error_ = why;
    return false;
}

bool PackReader::load(const std::string& path)
{
    Bytes image;
    if (!readWholeFile(path, image)) return fail("cannot read " + path);
    return parse(image);
}

bool PackReader::parse(const Bytes& image)
{
    // Offsets in the file index refer to this copy, which must stay unchanged as long as file() is
    // used.
    image_ = image;
    block_.clear();
    texts_.clear();
    files_.clear();
    trail_ = 0;
    error_.clear();

    ByteReader r(image_);
    const uint32_t nStr = r.u32();
    if (!r.ok()) return fail("no text count");
    // With no texts, the index, the member length and the member are all absent, and the file
    // count follows directly.
    if (nStr != 0) {
        if (!readIndex(r, nStr, texts_)) return fail("string index runs past the end");
        if (!strictlyAscending(texts_)) return fail("string index not sorted by id");
        const uint32_t len = r.u32();
        const unsigned char* member = r.take(len);
        if (!member) return fail("text member runs past the end");
        if (!gunzipMember(member, len, block_)) return fail("text member does not inflate");
        for (const Entry& e : texts_)
            if (e.offset > block_.size() || e.length > block_.size() - e.offset)
                return fail("text " + std::to_string(e.id) + " lies outside the text block");
    }

    const uint32_t nFile = r.u32();
    if (!r.ok()) return fail("no data file count");
    if (nFile != 0) {
        if (!readIndex(r, nFile, files_)) return fail("file index runs past the end");
        if (!strictlyAscending(files_)) return fail("file index not sorted by id");
        // The first member starts right after the index and the others follow without gaps. With
        // no texts and two files that is 4 + 4 + 24 = 32; if the first member is 50 bytes, the
        // second must sit at 82.
        size_t expected = r.pos();
        for (const Entry& e : files_) {
            if (e.offset != expected) return fail("data file " + std::to_string(e.id) + " not in index order");
            if (e.offset > image_.size() || e.length > image_.size() - e.offset)
                return fail("data file " + std::to_string(e.id) + " runs past the end");
            expected = size_t(e.offset) + e.length;
        }
        // The loop only checked the members, so the reader still has to be moved past them.
        r.seek(expected);
    }

    trail_ = r.i32();
    if (!r.ok() || trail_ < 0) return fail("no trailing record count");
    if (size_t(trail_) > r.remaining() / kTrailRecord) return fail("trailing records run past the end");
    r.skip(kTrailRecord * size_t(trail_));
    if (r.remaining() != 0) return fail("bytes after the trailing records");
    return true;
}

const PackReader::Entry* PackReader::find(const std::vector<Entry>& index, uint32_t id)
{
    // Finds the first entry whose id is not below the wanted one, which may be a larger id or the
    // end.
    auto it = std::lower_bound(index.begin(), index.end(), id, [](const Entry& e, uint32_t v) { return e.id < v; });
    return (it != index.end() && it->id == id) ? &*it : nullptr;
}

bool PackReader::text(uint32_t id, std::string& out) const
{
    const Entry* e = find(texts_, id);
    if (!e) return false;
    out.assign(reinterpret_cast<const char*>(block_.data()) + e->offset, e->length);
    return true;
}

bool PackReader::file(uint32_t id, Bytes& out) const
{
    const Entry* e = find(files_, id);
    return e && gunzipMember(image_.data() + e->offset, e->length, out);
}
