#pragma once
// One entry of a ZIP archive as its central directory describes it.
#include <cmath>
#include <cstdint>

#include "rt/Object.h"
#include "rt/Reflection.h"

namespace game::utils::zip {

class ZipEntry : public rt::Object {
    RT_CLASS(ZipEntry, rt::Object)
public:
    explicit ZipEntry(const rt::String& name = nullptr) : _name(name) {}

    // The path in the archive, "/" between the parts; a directory's ends with "/".
    const rt::String& name() const { return _name; }
    // Uncompressed and compressed sizes in bytes.
    std::int64_t size() const { return _size; }
    void setSize(std::int64_t v) { _size = v; }
    std::int64_t compressedSize() const { return _compressedSize; }
    void setCompressedSize(std::int64_t v) { _compressedSize = v; }
    // Modification time in milliseconds since the epoch (the MS-DOS date and time read as
    // local time); NaN when unknown.
    double time() const { return _time; }
    void setTime(double ms) { _time = ms; }
    // 0 stored, 8 deflated; -1 unknown.
    std::int32_t method() const { return _method; }
    void setMethod(std::int32_t m) { _method = m; }
    std::uint32_t crc() const { return _crc; }
    void setCrc(std::uint32_t c) { _crc = c; }
    const rt::String& comment() const { return _comment; }
    void setComment(const rt::String& c) { _comment = c; }
    bool isDirectory() const { return _name.endsWith(u"/"); }

    // Where the entry's local header starts in the archive (set by ZipFile).
    std::uint32_t localHeaderOffset() const { return _offset; }
    void setLocalHeaderOffset(std::uint32_t o) { _offset = o; }

private:
    rt::String _name;
    std::int64_t _size = -1;
    std::int64_t _compressedSize = -1;
    double _time = NAN;
    std::int32_t _method = -1;
    std::uint32_t _crc = 0;
    rt::String _comment;
    std::uint32_t _offset = 0;
};

}  // namespace game::utils::zip
