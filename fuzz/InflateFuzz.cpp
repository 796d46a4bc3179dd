// ByteArray.uncompress / inflate of outside bytes (zlib and raw deflate), under a small limit.
#include "fuzz/FuzzSupport.h"
#include "rt/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    const std::uint8_t choice = r.byte();
    fuzzsupport::refusalsAllowed([&] {
        auto b = rt::ByteArray::fromBytes(std::string(r.rest));
        b->setPosition(choice % 4);
        if (choice & 0x80) b->inflate(std::size_t(1) << 20);
        else b->uncompress(u"zlib", std::size_t(1) << 20);
        (void)b->length();
    });
    return 0;
}
