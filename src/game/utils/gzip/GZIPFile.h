#pragma once
// One parsed GZIP member (RFC 1952): its raw DEFLATE data and the header and trailer fields.
// Never changes after construction.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/Reflection.h"

namespace game::utils::gzip {

class GZIPFile : public rt::Object {
    RT_CLASS(GZIPFile, rt::Object)
public:
    // Keeps compressedData itself (not a copy).
    GZIPFile(const rt::Ref<rt::ByteArray>& compressedData, std::uint32_t originalFileSize,
             const rt::Ref<rt::Date>& fileModificationTime, const rt::String& gzipFileName = u"",
             const rt::String& headerFileName = nullptr, const rt::String& headerComment = nullptr,
             std::uint32_t crc32 = 0);

    // The name the caller gave for the source ("" by default).
    const rt::String& gzipFileName() const { return _gzipFileName; }
    // FNAME and FCOMMENT of the header; null when absent.
    const rt::String& headerFileName() const { return _headerFileName; }
    const rt::String& headerComment() const { return _headerComment; }
    // MTIME as a date.
    const rt::Ref<rt::Date>& fileModificationTime() const { return _fileModificationTime; }
    // ISIZE of the trailer: the uncompressed length modulo 2^32.
    std::uint32_t originalFileSize() const { return _originalFileSize; }
    // CRC32 of the trailer (what the uncompressed data is checked against).
    std::uint32_t crc32() const { return _crc32; }

    // A new copy of the compressed data, at position 0.
    rt::Ref<rt::ByteArray> getCompressedData() const;

private:
    rt::String _gzipFileName;
    rt::Ref<rt::ByteArray> _compressedData;
    rt::String _headerFileName;
    rt::String _headerComment;
    rt::Ref<rt::Date> _fileModificationTime;
    std::uint32_t _originalFileSize = 0;
    std::uint32_t _crc32 = 0;
};

}  // namespace game::utils::gzip
