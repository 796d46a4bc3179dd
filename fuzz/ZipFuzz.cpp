// The ZIP reader: an archive opened and every entry extracted.
#include "fuzz/FuzzSupport.h"
#include "game/utils/zip/ZipReader.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::refusalsAllowed([&] {
        auto zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(std::string(fuzzsupport::bytes(data, size))));
        const rt::Ref<rt::Array>& names = zip->names();
        // At most 64 entries are extracted, which bounds the work an archive with a long name list
        // can cause. The guard inside the loop lets the remaining entries run after one is
        // refused.
        for (std::size_t i = 0; i < names->length() && i < 64; ++i)
            fuzzsupport::refusalsAllowed([&] { zip->getFile(rt::toString(names->get(i))); });
    });
    return 0;
}
