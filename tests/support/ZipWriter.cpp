/*
 * Each add() appends a local header and its data to one buffer and the matching directory record
 * to a second; finish() joins the two and closes them with the end record. An entry's offset is
 * the first buffer's size before its header goes in, so that buffer must come first in the result.
 * The size and count limits are checked before either buffer grows, so an entry refused by them
 * leaves the archive as it was.
 */
#include "support/ZipWriter.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace testsupport {

namespace {

// 2014-07-07 16:30:10 local time.
constexpr std::uint16_t kDosTime = (16 << 11) | (30 << 5) | (10 / 2);
// Years since 1980 sit above a 4-bit month and a 5-bit day: (34 << 9) | (7 << 5) | 7 = 17639.
constexpr std::uint16_t kDosDate = ((2014 - 1980) << 9) | (7 << 5) | 7;
constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();

// ZIP numbers are little-endian; writing byte by byte gives that on any host.
void put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, so 0x04034b50 comes out as the bytes 50 4B 03 04, which begin with "PK".
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

std::string rawDeflate(std::string_view in) {
    z_stream zs{};
    // Window bits of -15 ask for raw deflate, without the zlib header and checksum, which a ZIP
    // entry must not contain.
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("ZipWriter: deflateInit2 failed");
    // The bound covers the worst case, so one Z_FINISH call has room for the whole stream.
    std::string out(deflateBound(&zs, static_cast<uLong>(in.size())) + 16, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    // The real length is read before deflateEnd, and deflateEnd runs before the throw so the zlib
    // state is freed on failure too.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw std::runtime_error("ZipWriter: deflate failed");
    return out;
}

}  // namespace

void ZipWriter::add(std::string_view name, std::string_view content, Method method) {
    if (name.empty()) throw std::invalid_argument("ZipWriter: empty entry name");
    if (name.size() > 0xFFFF) throw std::length_error("ZipWriter: entry name too long");
    if (count_ >= 0xFFFF) throw std::length_error("ZipWriter: too many entries");
    // zlib's one-shot interface takes 32-bit sizes.
    if (content.size() > kMax32) throw std::length_error("ZipWriter: entry too large");

    const std::string packed = method == Method::Deflated ? rawDeflate(content) : std::string(content);
    // The CRC covers the original bytes, also for a deflated entry.
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
    const std::uint64_t offset = out_.size();
    // 30 is the local header's fixed size. The directory isn't counted here; finish() checks the
    // total with it.
    if (offset + 30 + name.size() + packed.size() > kMax32) throw std::length_error("ZipWriter: archive too large");
    const auto csize = static_cast<std::uint32_t>(packed.size());
    const auto usize = static_cast<std::uint32_t>(content.size());
    const auto nlen = static_cast<std::uint32_t>(name.size());
    const auto m = static_cast<std::uint32_t>(method);

    put32(out_, 0x04034b50);
    put16(out_, 20);  // version needed: 2.0 (deflate)
    put16(out_, 0);   // flags: none (sizes known, no encryption)
    put16(out_, m);
    put16(out_, kDosTime);
    put16(out_, kDosDate);
    put32(out_, crc);
    put32(out_, csize);
    put32(out_, usize);
    put16(out_, nlen);
    put16(out_, 0);
    out_.append(name);
    out_ += packed;

    put32(central_, 0x02014b50);
    put16(central_, 20);  // made by
    put16(central_, 20);  // needed
    put16(central_, 0);
    put16(central_, m);
    put16(central_, kDosTime);
    put16(central_, kDosDate);
    put32(central_, crc);
    put32(central_, csize);
    put32(central_, usize);
    put16(central_, nlen);
    put16(central_, 0);  // extra
    put16(central_, 0);  // comment
    put16(central_, 0);  // disk
    put16(central_, 0);  // internal attributes
    put32(central_, 0);  // external attributes
    put32(central_, static_cast<std::uint32_t>(offset));
    central_.append(name);
    ++count_;
}

std::string ZipWriter::finish() {
    // 22 is the end record's size. The check precedes the move, so a throw leaves the entries in
    // the writer.
    if (static_cast<std::uint64_t>(out_.size()) + central_.size() + 22 > kMax32)
        throw std::length_error("ZipWriter: archive too large");
    std::string out = std::move(out_);
    // Taken before the directory is appended, since this is where the directory starts.
    const auto cdOffset = static_cast<std::uint32_t>(out.size());
    out += central_;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The count on this disk and the total count, equal in a single-disk archive.
    put16(out, static_cast<std::uint32_t>(count_));
    put16(out, static_cast<std::uint32_t>(count_));
    put32(out, static_cast<std::uint32_t>(central_.size()));
    put32(out, cdOffset);
    put16(out, 0);
    // A moved-from string has no specified content, so it is cleared before the writer is used
    // again.
    out_.clear();
    central_.clear();
    count_ = 0;
    return out;
}

}  // namespace testsupport
