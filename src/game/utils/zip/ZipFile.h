#pragma once
// A ZIP archive (PKWARE APPNOTE) held in a byte array: the constructor reads the end of
// central directory record and the central directory; getInput extracts one entry (stored
// entries copied, deflated ones inflated), checking its size and CRC-32.
//
// Everything that does not fit the format fails with rt::IOError: no end of central directory
// record, a directory or header out of bounds, ZIP64 or multi-disk archives, encrypted
// entries (constructor); an unknown method, damaged data, a size or CRC mismatch (getInput).
// The archive's bytes are kept by reference, not copied.
#include <cstdint>
#include <vector>

#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/Reflection.h"

namespace game::utils::zip {

class ZipEntry;

class ZipFile : public rt::Object {
    RT_CLASS(ZipFile, rt::Object)
public:
    explicit ZipFile(const rt::Ref<rt::ByteArray>& data);

    // The entries in central-directory order.
    const std::vector<rt::Ref<ZipEntry>>& entries() const { return _entries; }
    std::int32_t size() const { return static_cast<std::int32_t>(_entries.size()); }
    // The entry of that name (the last one when the name occurs twice); null when absent.
    rt::Ref<ZipEntry> getEntry(const rt::String& name) const;
    // The uncompressed content of entry, as a new byte array at position 0.
    rt::Ref<rt::ByteArray> getInput(const rt::Ref<ZipEntry>& entry) const;

private:
    rt::Ref<rt::ByteArray> _data;
    std::vector<rt::Ref<ZipEntry>> _entries;
};

}  // namespace game::utils::zip
