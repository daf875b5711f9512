#pragma once
// One gzip member of the resource pack: the header is walked by hand (the optional parts its flag
// byte announces), the body is a raw DEFLATE stream, and the output length is the member's last
// four bytes. Every length is checked against the member; the CRC is not compared.
#include <cstddef>
#include <cstdint>
#include <vector>

// Largest output a member may announce.
constexpr uint32_t kMaxInflatedSize = 64u * 1024u * 1024u;

// Inflates one member into out; false for a member that is broken in any way (bad magic or
// method, header running past the end, a stream the inflater rejects, output beyond or short
// of the announced length, an announced length above kMaxInflatedSize).
bool inflateGzipMember(const uint8_t* data, size_t length, std::vector<uint8_t>& out);

// The same as a buffer allocated with malloc (the caller frees it); size receives the inflated
// length when not null. Null on failure. An empty member gives a valid buffer of length 0.
unsigned char* Unzip_Data(unsigned char* data, unsigned long length, unsigned long* size);
