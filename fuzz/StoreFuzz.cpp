// A local store read from disk: the file's bytes are the input; the store opens (or moves the
// file aside), takes a write and flushes.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "fuzz/FuzzSupport.h"
#include "rt/DynObject.h"
#include "rt/RuntimeSettings.h"
#include "rt/SharedObject.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = [] {
        fs::path p = fs::temp_directory_path() / ("naval-fuzz-store-" + std::to_string(::getpid()));
        fs::remove_all(p);
        return p;
    }();
    fuzzsupport::freshClient();
    fs::remove_all(root);
    fs::create_directories(root / "SharedObjects");
    rt::RuntimeSettings::setStorageRoot(root);
    {
        std::ofstream out(root / "SharedObjects" / rt::SharedObject::fileNameFor(u"Fuzz", u"/"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fuzzsupport::refusalsAllowed([&] {
        auto so = rt::SharedObject::getLocal(u"Fuzz", u"/");
        so->data()->set(u"gold", 1234);
        so->flush();
        rt::SharedObject::dropCacheForRestart();
        if (rt::SharedObject::getLocal(u"Fuzz", u"/")->data()->getNumber(u"gold") != 1234) std::abort();
    });
    rt::Singletons::reset();
    return 0;
}
