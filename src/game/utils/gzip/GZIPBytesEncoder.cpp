/*
 * Packs bytes into a GZIP member and unpacks them again. Packing writes a ten-byte header, the
 * deflated data and an eight-byte trailer with the checksum and length of the original. Unpacking
 * first lets parseGZIPData split the member into a GZIPFile, then inflates the body and compares
 * the result with the trailer. Failures are thrown, so a caller gets no partial result.
 */
#include "game/utils/gzip/GZIPBytesEncoder.h"

#include <cmath>
#include <vector>

#include "game/utils/gzip/CRC32Generator.h"
#include "game/utils/gzip/GZIPFile.h"
#include "rt/ByteArray.h"
#include "rt/Capabilities.h"
#include "rt/Date.h"
#include "rt/Error.h"
#include "rt/Inflate.h"

namespace game::utils::gzip {

RT_DEFINE_CLASS(GZIPBytesEncoder, "game.utils.gzip.GZIPBytesEncoder") {}

namespace {

constexpr std::uint32_t FHCRC = 0x02, FEXTRA = 0x04, FNAME = 0x08, FCOMMENT = 0x10;
// Together 0xE0. A header with one of these bits set is refused, since it may hold fields this
// parser cannot skip.
constexpr std::uint32_t RESERVED = 0x20 | 0x40 | 0x80;

constexpr const char16_t* kNotGzipStructure = u"The specified data is not in GZIP file format structure.";
constexpr const char16_t* kNotGzipData = u"The specified source is not a GZIP file format file or data.";

// The OS byte, from the operating-system text the runtime reports: 11 for Windows, 7 for
// Mac OS, 3 for anything else.
std::int32_t osByte() {
    rt::String os = rt::Capabilities::os();
    if (os.indexOf(u"Windows") >= 0) return 11;
    if (os.indexOf(u"Mac OS") >= 0) return 7;
    return 3;
}

// Bytes up to and including the next zero byte; the bytes before it as UTF-8.
rt::String readZeroTerminated(rt::ByteArray& b) {
    std::uint32_t start = b.position();
    while (b.readUnsignedByte() != 0) {
    }
    // The position is now past the zero byte, hence the - 1. A five-letter name starting at 10
    // ends with the position at 16: 16 - 1 - 10 = 5.
    std::uint32_t len = b.position() - 1 - start;
    return rt::String::fromUtf8(b.view().substr(start, len));
}

}  // namespace

rt::Ref<rt::ByteArray> GZIPBytesEncoder::compressToByteArray(const rt::Ref<rt::ByteArray>& src,
                                                             const rt::Ref<rt::Date>& timeStamp) const {
    if (!src) throw rt::ArgumentError(u"src can't be null.");
    // deflate() replaces the array's content, so it works on a copy and src keeps its bytes.
    auto work = rt::make<rt::ByteArray>();
    if (src->length() > 0) work->writeBytes(*src, 0, src->length());

    auto out = rt::make<rt::ByteArray>();
    // GZIP stores its multi-byte numbers low byte first; this must be set before the first of them
    // is written.
    out->setEndian(rt::ByteArray::kLittleEndian);
    out->writeByte(0x1F);
    out->writeByte(0x8B);
    out->writeByte(8);
    out->writeByte(0);
    std::uint32_t mtime = 0;
    // The date counts milliseconds: 1500 becomes 1.
    if (timeStamp) mtime = rt::toUint32(std::floor(timeStamp->getTime() / 1000.0));
    out->writeUnsignedInt(mtime);
    out->writeByte(4);
    out->writeByte(osByte());

    // Checksum and length describe the uncompressed bytes, so both must be taken before deflate()
    // overwrites them.
    std::uint32_t crc = CRC32Generator::crc32(work->data(), work->size());
    std::uint32_t isize = work->length();
    work->deflate();
    out->writeBytes(*work, 0, work->length());
    out->writeUnsignedInt(crc);
    out->writeUnsignedInt(isize);
    return out;
}

rt::Ref<GZIPFile> GZIPBytesEncoder::parseGZIPData(const rt::Ref<rt::ByteArray>& srcBytes,
                                                  const rt::String& srcName) const {
    if (!srcBytes) throw rt::ArgumentError(u"The srcBytes ByteArray can't be null.");
    rt::ByteArray& b = *srcBytes;
    // Needed before the first multi-byte read. The caller's array keeps this setting, even if a
    // check below throws.
    b.setEndian(rt::ByteArray::kLittleEndian);
    if (b.readUnsignedByte() != 0x1F) throw rt::IllegalOperationError(kNotGzipStructure);
    if (b.readUnsignedByte() != 0x8B) throw rt::IllegalOperationError(kNotGzipStructure);
    if (b.readUnsignedByte() != 8) throw rt::IllegalOperationError(kNotGzipStructure);
    std::uint32_t flags = b.readUnsignedByte();
    if (flags & RESERVED) throw rt::IllegalOperationError(kNotGzipStructure);
    std::uint32_t mtime = b.readUnsignedInt();
    auto modified = rt::make<rt::Date>(static_cast<double>(mtime) * 1000.0);
    b.readUnsignedByte();  // XFL
    b.readUnsignedByte();  // OS
    // The optional parts carry no position of their own, so they must be passed in this fixed
    // order: extra field, name, comment, header checksum. Skipping one wrongly would shift the
    // start of the data.
    if (flags & FEXTRA) {
        std::uint32_t xlen = b.readUnsignedShort();
        // Checked before the jump, so that a length beyond the input is reported as the end of the
        // file.
        if (b.bytesAvailable() < xlen) throw rt::EOFError(rt::messages::endOfFile, 2030);
        b.setPosition(b.position() + xlen);
    }
    rt::String headerFileName, headerComment;
    if (flags & FNAME) headerFileName = readZeroTerminated(b);
    if (flags & FCOMMENT) headerComment = readZeroTerminated(b);
    if (flags & FHCRC) b.readUnsignedShort();
    // The last 8 bytes of the array are taken as the trailer, so the member must end where the
    // array ends. With 30 bytes left, 22 are data. Fewer than 8 would make the unsigned
    // subtraction below wrap round.
    if (b.bytesAvailable() < 8) throw rt::EOFError(rt::messages::endOfFile, 2030);
    std::uint32_t dataLength = b.bytesAvailable() - 8;
    auto compressed = rt::make<rt::ByteArray>();
    if (dataLength > 0) b.readBytes(*compressed, 0, dataLength);
    compressed->setPosition(0);
    std::uint32_t crc = b.readUnsignedInt();
    std::uint32_t isize = b.readUnsignedInt();
    return rt::make<GZIPFile>(compressed, isize, modified, srcName, headerFileName, headerComment, crc);
}

rt::Ref<rt::ByteArray> GZIPBytesEncoder::uncompressToByteArray(const rt::Ref<rt::ByteArray>& src) const {
    // Parsing moves the position of src to its end, so reading the same array again needs the
    // position set back first.
    rt::Ref<GZIPFile> member = parseGZIPData(src, u"");
    if (member->originalFileSize() > kMaxUncompressedSize) throw rt::IllegalOperationError(kNotGzipData);
    rt::Ref<rt::ByteArray> data = member->getCompressedData();
    // An empty body is no DEFLATE stream at all.
    if (data->length() == 0) throw rt::IllegalOperationError(kNotGzipData);
    // DEFLATE packs at most 1032 bytes into one, so an ISIZE beyond that cannot be this member's:
    // refuse it before reserving room for it.
    const std::size_t size = member->originalFileSize();
    // A body of 10 bytes allows up to 10 * 1032 + 1032 = 11352 bytes. The cast comes first so that
    // the product is formed in std::size_t.
    if (size > static_cast<std::size_t>(data->length()) * 1032 + 1032) throw rt::IllegalOperationError(kNotGzipData);
    std::vector<std::uint8_t> out(size);
    // The checksum is computed just when inflating succeeded, as out holds the full content only
    // then.
    if (rt::inflateKnownSize(data->data(), data->size(), out.data(), size) != rt::InflateResult::ok ||
        CRC32Generator::crc32(out.data(), out.size()) != member->crc32())
        throw rt::IllegalOperationError(kNotGzipData);
    data = rt::ByteArray::fromBytes(std::move(out));
    data->setPosition(0);
    return data;
}

}  // namespace game::utils::gzip
