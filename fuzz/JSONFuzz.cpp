// JSON decoding (replies, stores, chat messages): bytes as UTF-8 and as UTF-16 units. What
// decodes is written and read back, and must come back as the same text.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "rt/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in = fuzzsupport::bytes(data, size);
    fuzzsupport::refusalsAllowed([&] {
        rt::Value v = rt::JSON::parse(in);
        const std::string once = rt::JSON::stringifyUtf8(v);
        const std::string twice = rt::JSON::stringifyUtf8(rt::JSON::parse(std::string_view(once)));
        if (once != twice) std::abort();  // what the writer writes, the reader reads back
        if (rt::JSON::stringify(rt::JSON::parse(rt::JSON::stringify(v))).toUtf8() != once) std::abort();
    });
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2) units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    fuzzsupport::refusalsAllowed([&] { rt::JSON::parse(rt::String(std::move(units))); });
    return 0;
}
