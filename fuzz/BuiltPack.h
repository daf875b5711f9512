#pragma once
// The built resource pack, for targets that need real content beside their input: read once from
// $KWED_ASSETS/res.z (scripts/fuzz.sh sets it). A target without its content would fuzz nothing
// worth having: when the pack is missing or does not read, the target stops at once with the reason.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/logic/GzipMember.h"
#include "core/logic/ResPack.h"

class BuiltPack {
public:
    static const BuiltPack& shared() {
        static const BuiltPack pack;
        return pack;
    }
    // The inflated bytes of a data file; false when there is no such file.
    bool load(long id, std::vector<uint8_t>& out) const {
        out.clear();
        if (id < 0 || id > 0xFFFFFFFFL) return false;
        int i = ResPack::find(pack_.fileIndex, uint32_t(id));
        if (i < 0) return false;
        const ResPackEntry& e = pack_.fileIndex[size_t(i)];
        return inflateGzipMember(bytes_.data() + e.offset, e.length, out);
    }

private:
    BuiltPack() {
        const char* dir = std::getenv("KWED_ASSETS");
        if (!dir || !*dir) missing("KWED_ASSETS is not set (the built assets directory)");
        const std::string path = std::string(dir) + "/res.z";
        std::ifstream in(path, std::ios::binary);
        if (!in) missing("cannot read " + path);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!ResPack::parse(bytes_.data(), bytes_.size(), pack_) || pack_.fileIndex.empty())
            missing(path + " is not a resource pack with data files");
    }
    [[noreturn]] static void missing(const std::string& why) {
        std::fprintf(stderr, "no built content for this target: %s\n", why.c_str());
        std::exit(1);
    }

    std::vector<uint8_t> bytes_;
    ResPack pack_;
};
