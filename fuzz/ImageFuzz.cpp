// PNG and JPEG decoding of downloaded pictures, as the image loader's decoding stage does it.
#include "com/norrik/utils/MyImageLoader.h"
#include "fuzz/FuzzSupport.h"
#include "rt/ByteArray.h"
#include "rt/Event.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::EventLoop& loop = fuzzsupport::freshClient();
    fuzzsupport::refusalsAllowed([&] {
        auto decoder = rt::make<com::norrik::utils::MyImageLoader::ImageDecoder>();
        decoder->loadBytes(rt::ByteArray::fromBytes(std::string(fuzzsupport::bytes(data, size))));
        loop.advance(0);
        if (const auto& bitmap = decoder->content()) (void)bitmap;
    });
    rt::Singletons::reset();
    return 0;
}
