// The chat stream: bytes cut into pieces where the input says, split into messages, each
// decoded as the connection does. The splitter must stay within its bound.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/net/JsonMessageSplitter.h"
#include "rt/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    const std::size_t piece = 1 + r.byte();
    game::net::JsonMessageSplitter splitter(4096);
    std::string_view rest = r.rest;
    while (!rest.empty()) {
        const std::size_t n = std::min(piece, rest.size());
        for (const std::string& message : splitter.push(rest.substr(0, n))) {
            if (message.size() > 4096) std::abort();
            fuzzsupport::refusalsAllowed([&] { rt::JSON::parse(std::string_view(message)); });
        }
        if (splitter.pending() > 4096) std::abort();
        rest.remove_prefix(n);
    }
    return 0;
}
