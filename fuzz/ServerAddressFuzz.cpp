// The server address from the command line or the environment: an address that parses has a
// host and a port in 1..65535, a refused one leaves the old address as it was, and the address
// written back as HOST:PORT parses to itself.
#include <string>

#include "FuzzCheck.h"
#include "net/logic/ServerAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    net::ServerAddress address;
    address.host = "before";
    address.port = 4242;
    if (!net::parseServerAddress(text, address)) {
        FUZZ_CHECK(address.host == "before" && address.port == 4242);
        return 0;
    }
    FUZZ_CHECK(!address.host.empty());
    FUZZ_CHECK(address.port >= 1 && address.port <= 65535);
    for (char c : address.host) FUZZ_CHECK(c > ' ' && c != '/' && c != '@' && c != '?' && c != '#');

    net::ServerAddress again;
    FUZZ_CHECK(net::parseServerAddress(address.host + ":" + std::to_string(address.port), again));
    FUZZ_CHECK(again.host == address.host && again.port == address.port);
    const std::string url = net::serverUrl(address);
    FUZZ_CHECK(url.rfind("http://" + address.host + ":", 0) == 0);
    return 0;
}
