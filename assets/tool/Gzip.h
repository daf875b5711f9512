#pragma once
// One gzip member: written with zlib's gzip wrapper, read back by the same rules the game's pack
// reader applies (header flags skipped in order, raw DEFLATE, output bounded by ISIZE).
#include "assets/tool/ByteBuffer.h"

// Compresses data into one complete gzip member (header, DEFLATE stream, CRC-32, ISIZE).
[[nodiscard]] bool gzipMember(const unsigned char* data, size_t size, Bytes& out);
// Inflates one gzip member into out (sized by its ISIZE). False on a bad header, a stream
// zlib refuses, or output that would run past ISIZE.
[[nodiscard]] bool gunzipMember(const unsigned char* data, size_t size, Bytes& out);
