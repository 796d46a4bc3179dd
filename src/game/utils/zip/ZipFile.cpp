/*
 * Reads an archive from back to front: the constructor finds the end record, follows it to the
 * central directory and turns each header there into a ZipEntry. getInput later uses the offset,
 * sizes, method and CRC kept in that entry to find and unpack the content. The local header
 * supplies only its signature and the two lengths needed to skip it. All reads go through raw
 * pointers, so bounds checks must stay ahead of the reads they cover.
 */
#include "game/utils/zip/ZipFile.h"

#include <algorithm>
#include <vector>

#include "game/utils/gzip/CRC32Generator.h"
#include "game/utils/zip/ZipEntry.h"
#include "rt/ByteArray.h"
#include "rt/Date.h"
#include "rt/Error.h"
#include "rt/Inflate.h"

namespace game::utils::zip {

RT_DEFINE_CLASS(ZipFile, "game.utils.zip.ZipFile") {}

namespace {

// Signatures as u32 reads them, low byte first: 0x06054b50 lies in the file as 50 4B 05 06.
constexpr std::uint32_t kEndSig = 0x06054b50;
constexpr std::uint32_t kCentralSig = 0x02014b50;
constexpr std::uint32_t kLocalSig = 0x04034b50;
// These sizes cover the fixed part of each record; names, extra fields and comments follow it and
// are counted separately.
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;

// Being noreturn, it lets callers go on after a failed check without a return, and keeps the
// switch in getInput from falling through.
[[noreturn]] void fail(const char* what) {
    throw rt::IOError(rt::String::fromUtf8(std::string("Invalid ZIP archive: ") + what));
}

std::uint32_t u16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t u32(const std::uint8_t* p) {
    // The top byte is widened to unsigned first, because shifting it as an int could reach the
    // sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Unpacks the bit fields: date 0x5A21 gives year 1980 + 45 = 2025, month 1, day 1, and time 0x602F
// gives 12:01:30. Seconds are stored halved, so odd ones cannot occur, and the month is passed
// counting from 0.
double dosTime(std::uint32_t time, std::uint32_t date) {
    double year = 1980 + ((date >> 9) & 0x7F);
    double month = ((date >> 5) & 0x0F);
    double day = date & 0x1F;
    return rt::Date(year, month - 1, day, (time >> 11) & 0x1F, (time >> 5) & 0x3F, (time & 0x1F) * 2)
        .getTime();
}

}  // namespace

ZipFile::ZipFile(const rt::Ref<rt::ByteArray>& data) : _data(data) {
    const std::uint8_t* p = _data->data();
    const std::size_t n = _data->size();
    if (n < kEndSize) fail("no end of central directory record");
    // The record is the last thing in the file but for a comment of up to 65535 bytes.
    std::size_t lowest = n - kEndSize > 0xFFFF ? n - kEndSize - 0xFFFF : 0;
    // The scan starts at the last place where a whole record fits and moves down. The test against
    // lowest comes before each decrement, so the unsigned index cannot wrap below 0.
    std::size_t end = n - kEndSize;
    for (;; --end) {
        // The signature may also turn up inside the comment, so a match counts only if its own
        // comment length fits in the file. In a 100-byte archive without a comment, end is 78 and
        // 78 + 22 + 0 <= 100 holds.
        if (u32(p + end) == kEndSig && end + kEndSize + u16(p + end + 20) <= n) break;
        if (end == lowest) fail("no end of central directory record");
    }
    const std::uint8_t* e = p + end;
    // Both disk numbers must be 0, and the entry count of this disk must equal the total.
    if (u16(e + 4) != 0 || u16(e + 6) != 0 || u16(e + 8) != u16(e + 10))
        fail("multi-disk archives are not supported");
    std::uint32_t count = u16(e + 10);
    std::uint32_t cdSize = u32(e + 12), cdOffset = u32(e + 16);
    // A field with all bits set is the ZIP64 mark for a value stored elsewhere, not a real count
    // or offset.
    if (count == 0xFFFF || cdSize == 0xFFFFFFFF || cdOffset == 0xFFFFFFFF)
        fail("ZIP64 archives are not supported");
    // The directory must end at or before the end record; the cast makes the sum use size_t.
    if (static_cast<std::size_t>(cdOffset) + cdSize > end) fail("central directory out of bounds");
    // Bounds the count before memory is reserved for it: 3 entries need at least 3 * 46 = 138
    // bytes of directory.
    if (static_cast<std::size_t>(count) * kCentralSize > cdSize) fail("central directory too short");

    _entries.reserve(count);
    std::size_t at = cdOffset;
    const std::size_t cdEnd = static_cast<std::size_t>(cdOffset) + cdSize;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The fixed part must fit before its fields are read; the check on next below does the
        // same for the name, extra field and comment.
        if (at + kCentralSize > cdEnd) fail("central directory out of bounds");
        const std::uint8_t* h = p + at;
        if (u32(h) != kCentralSig) fail("bad central directory header");
        std::uint32_t flags = u16(h + 8);
        std::uint32_t nameLen = u16(h + 28), extraLen = u16(h + 30), commentLen = u16(h + 32);
        std::size_t next = at + kCentralSize + nameLen + extraLen + commentLen;
        if (next > cdEnd) fail("central directory out of bounds");
        // Bit 0 of the flags marks an encrypted entry.
        if (flags & 0x0001) fail("encrypted entries are not supported");
        std::uint32_t csize = u32(h + 20), usize = u32(h + 24), offset = u32(h + 42);
        if (csize == 0xFFFFFFFF || usize == 0xFFFFFFFF || offset == 0xFFFFFFFF)
            fail("ZIP64 entries are not supported");
        const char* base = reinterpret_cast<const char*>(h + kCentralSize);
        auto entry = rt::make<ZipEntry>(rt::String::fromUtf8(std::string_view(base, nameLen)));
        entry->setMethod(static_cast<std::int32_t>(u16(h + 10)));
        entry->setTime(dosTime(u16(h + 12), u16(h + 14)));
        entry->setCrc(u32(h + 16));
        entry->setCompressedSize(csize);
        entry->setSize(usize);
        // The comment lies after both the name and the extra field, hence the two lengths added to
        // base.
        entry->setComment(commentLen ? rt::String::fromUtf8(std::string_view(base + nameLen + extraLen, commentLen))
                                     : rt::String::empty());
        entry->setLocalHeaderOffset(offset);
        _entries.push_back(entry);
        // With a 6-byte name and nothing else, the next header starts 52 bytes further on.
        at = next;
    }
}

rt::Ref<ZipEntry> ZipFile::getEntry(const rt::String& name) const {
    // Searching from the back agrees with ZipReader, where a later record replaces an earlier one
    // of the same name.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
        if ((*it)->name() == name) return *it;
    return nullptr;
}

rt::Ref<rt::ByteArray> ZipFile::getInput(const rt::Ref<ZipEntry>& entry) const {
    const std::uint8_t* p = _data->data();
    const std::size_t n = _data->size();
    std::size_t at = entry->localHeaderOffset();
    if (at + kLocalSize > n || u32(p + at) != kLocalSig) fail("bad local file header");
    // The lengths are read again here because the local extra field may differ in length from the
    // central one. At offset 0 with a 6-byte name and no extra field, the data starts at 36.
    std::size_t start = at + kLocalSize + u16(p + at + 26) + u16(p + at + 28);
    std::size_t csize = static_cast<std::size_t>(entry->compressedSize());
    std::size_t usize = static_cast<std::size_t>(entry->size());
    if (start + csize > n) fail("entry data out of bounds");
    if (usize > rt::ByteArray::kMaxLength) fail("entry too large");

    const std::uint8_t* in = p + start;
    rt::Ref<rt::ByteArray> out;
    if (entry->method() == 0) {
        if (csize != usize) fail("entry size does not match its data");
        out = rt::ByteArray::fromBytes(std::string_view(reinterpret_cast<const char*>(in), csize));
    } else if (entry->method() == 8) {
        // DEFLATE packs at most 1032 bytes into one, so a larger declared size cannot be this
        // entry's: fail before reserving room for it.
        if (usize > csize * 1032 + 1032) fail("entry size does not match its data");
        // For 10 compressed bytes the limit above is 11352, so this buffer stays in proportion to
        // the input.
        std::vector<std::uint8_t> buf(usize);
        switch (rt::inflateKnownSize(in, csize, buf.data(), usize)) {
            case rt::InflateResult::ok: break;
            case rt::InflateResult::sizeMismatch: fail("entry size does not match its data");
            case rt::InflateResult::badData: fail("damaged deflated data");
        }
        out = rt::ByteArray::fromBytes(std::move(buf));
    } else {
        fail("unsupported compression method");
    }
    if (out->size() != usize) fail("entry size does not match its data");
    // The CRC covers the uncompressed content, so it can only be checked after unpacking.
    if (gzip::CRC32Generator::crc32(out->data(), out->size()) != entry->crc())
        fail("entry CRC-32 does not match its data");
    out->setPosition(0);
    return out;
}

}  // namespace game::utils::zip
