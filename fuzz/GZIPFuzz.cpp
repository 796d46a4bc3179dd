// The GZIP reader: a member split into its parts, and decompressed.
#include "fuzz/FuzzSupport.h"
#include "game/utils/gzip/GZIPBytesEncoder.h"
#include "game/utils/gzip/GZIPFile.h"
#include "rt/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzzsupport::bytes(data, size));
    auto encoder = rt::make<game::utils::gzip::GZIPBytesEncoder>();
    // Each call gets its own byte array and its own refusal scope, so a member refused here is
    // still tried by the decompression below, from untouched bytes.
    fuzzsupport::refusalsAllowed([&] { encoder->parseGZIPData(rt::ByteArray::fromBytes(bytes)); });
    fuzzsupport::refusalsAllowed([&] { encoder->uncompressToByteArray(rt::ByteArray::fromBytes(bytes)); });
    return 0;
}
