// XML documents (the resource table, layouts, the language table, server XML): parsed, then
// walked and written out again.
#include "fuzz/FuzzSupport.h"
#include "rt/XML.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::refusalsAllowed([&] {
        rt::Ref<rt::XML> doc = rt::XML::parseUtf8(fuzzsupport::bytes(data, size));
        if (doc) (void)doc->toXMLString();
    });
    return 0;
}
