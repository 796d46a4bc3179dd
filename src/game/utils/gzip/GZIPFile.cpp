/*
 * Holds the parts of a parsed GZIP member for the encoder to inflate and check. The compressed
 * array is shared with whoever built the record, while readers get a copy.
 */
#include "game/utils/gzip/GZIPFile.h"

#include "rt/ByteArray.h"
#include "rt/Date.h"

namespace game::utils::gzip {

RT_DEFINE_CLASS(GZIPFile, "game.utils.gzip.GZIPFile") {}

GZIPFile::GZIPFile(const rt::Ref<rt::ByteArray>& compressedData, std::uint32_t originalFileSize,
                   const rt::Ref<rt::Date>& fileModificationTime, const rt::String& gzipFileName,
                   const rt::String& headerFileName, const rt::String& headerComment,
                   std::uint32_t crc32)
    : _gzipFileName(gzipFileName),
      _compressedData(compressedData),
      _headerFileName(headerFileName),
      _headerComment(headerComment),
      _fileModificationTime(fileModificationTime),
      _originalFileSize(originalFileSize),
      _crc32(crc32) {}

rt::Ref<rt::ByteArray> GZIPFile::getCompressedData() const {
    auto copy = rt::make<rt::ByteArray>();
    // Copying moves the position of the shared array, even though this method is const. The caller
    // may change the copy without touching the record.
    _compressedData->setPosition(0);
    if (_compressedData->length() > 0) _compressedData->readBytes(*copy, 0, _compressedData->length());
    copy->setPosition(0);
    return copy;
}

}  // namespace game::utils::gzip
