/*
 * Keeps a growable run of bytes with one position shared by reads and writes. Number reads go
 * through readBig() and need(), which checks the remaining bytes before the position moves; number
 * writes go through writeBig() and room(), which lengthens the data first. Both follow the byte
 * order in little_. Strings are converted to or from bytes by character set, then use the same
 * need() and room(). Compression works on the whole contents, not from the position, and replaces
 * them only once it has succeeded.
 */
#include "rt/ByteArray.h"

#include <iconv.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "rt/Error.h"
#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(ByteArray, "flash.utils.ByteArray") {
    c.accessor(u"length", &ByteArray::length, &ByteArray::setLength)
        .accessor(u"position", &ByteArray::position, &ByteArray::setPosition)
        .getter(u"bytesAvailable", &ByteArray::bytesAvailable)
        .accessor(u"endian", &ByteArray::endian, &ByteArray::setEndian)
        .constructible();
}

const ClassInfo& ByteArray::classInfo() const { return staticClassInfo(); }

namespace {

const char16_t* kOutOfBounds = u"The supplied index is out of bounds.";
const char16_t* kDecompressError = u"There was an error decompressing the data.";

[[noreturn]] void outOfMemory() { throw Error(u"The system is out of memory.", 1000); }

// Compares without regard to ASCII case. Only the first name is folded, so the second must be
// given in lower case.
bool sameName(const String& a, const char16_t* b) {
    std::u16string_view v = a.view(), w(b);
    if (v.size() != w.size()) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        char16_t c = v[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        if (c != w[i]) return false;
    }
    return true;
}

enum class Charset { Ascii, Latin1, Utf8, Gb };

Charset charsetOf(const String& name) {
    if (sameName(name, u"us-ascii") || sameName(name, u"ascii")) return Charset::Ascii;
    if (sameName(name, u"iso-8859-1") || sameName(name, u"latin1")) return Charset::Latin1;
    if (sameName(name, u"cn-gb") || sameName(name, u"gb2312") || sameName(name, u"gbk")) return Charset::Gb;
    // An unknown character set name is not an error: it is treated as UTF-8.
    return Charset::Utf8;
}

// The platform's converter between UTF-16 and the simplified-Chinese GB family (GBK, a
// superset of GB 2312), one per direction; closed when it goes.
class GbConverter {
public:
    GbConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~GbConverter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    // A copy would close the same iconv handle twice.
    GbConverter(const GbConverter&) = delete;
    GbConverter& operator=(const GbConverter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // Converts one piece; false when the piece cannot be converted.
    bool convert(const char* in, std::size_t n, std::string& out) {
        // Resets the converter, so state left by a failed piece cannot affect the next one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string buf(n * 2 + 8, '\0');
        char* ip = const_cast<char*>(in);
        char* op = buf.data();
        std::size_t il = n, ol = buf.size();
        // Nothing is appended on failure, which lets the callers put their own replacement
        // character in its place.
        if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) return false;
        out.append(buf.data(), buf.size() - ol);
        return true;
    }

private:
    iconv_t cd_;
};

// UTF-16 to GB: one or two bytes per character; a character without a GB form becomes '?'.
std::string toGb(std::u16string_view v) {
    GbConverter conv("GBK", "UTF-16LE");
    std::string out;
    for (char16_t c : v) {
        char unit[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        if (!conv.ok() || !conv.convert(unit, 2, out)) out.push_back('?');
    }
    return out;
}

// GB to UTF-16: a byte below 0x80 is itself, a lead byte takes the next byte with it; a pair
// without a character (or a lead byte at the end) becomes U+FFFD.
String fromGb(const std::uint8_t* p, std::size_t n) {
    GbConverter conv("UTF-16LE", "GBK");
    std::u16string s;
    for (std::size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            s.push_back(p[i++]);
            continue;
        }
        std::string unit;
        if (i + 1 < n && conv.ok() && conv.convert(reinterpret_cast<const char*>(p + i), 2, unit) &&
            unit.size() == 2) {
            s.push_back(static_cast<char16_t>(static_cast<std::uint8_t>(unit[0]) |
                                              (static_cast<std::uint8_t>(unit[1]) << 8)));
            i += 2;
        } else {
            s.push_back(u'\uFFFD');
            // Only the lead byte is given up, and the next byte is read afresh: 0x81 0x20 gives
            // U+FFFD and then a space.
            i += 1;
        }
    }
    return String(std::move(s));
}

String utf16FromBytes(const std::uint8_t* p, std::size_t n, bool little) {
    std::u16string s;
    s.reserve(n / 2);
    // An odd byte at the end is dropped: 5 bytes give 2 characters.
    for (std::size_t i = 0; i + 1 < n; i += 2)
        s.push_back(little ? static_cast<char16_t>(p[i] | (p[i + 1] << 8))
                           : static_cast<char16_t>((p[i] << 8) | p[i + 1]));
    return String(std::move(s));
}

std::string_view chars(const std::uint8_t* p, std::size_t n) {
    return std::string_view(reinterpret_cast<const char*>(p), n);
}

}  // namespace

Ref<ByteArray> ByteArray::fromBytes(std::string_view bytes) {
    if (bytes.size() > kMaxLength) outOfMemory();
    auto b = make<ByteArray>();
    b->data_.assign(bytes.begin(), bytes.end());
    return b;
}

Ref<ByteArray> ByteArray::fromBytes(std::vector<std::uint8_t>&& bytes) {
    if (bytes.size() > kMaxLength) outOfMemory();
    auto b = make<ByteArray>();
    b->data_ = std::move(bytes);
    return b;
}

// Sets the length in either direction, since setLength() also shrinks through here. Added bytes
// are zero.
void ByteArray::grow(std::size_t n) {
    if (n > kMaxLength) outOfMemory();
    data_.resize(n);
}

void ByteArray::setLength(std::uint32_t n) {
    grow(n);
    // Shrinking must not leave the position past the new end.
    if (pos_ > n) pos_ = n;
}

String ByteArray::endian() const { return little_ ? kLittleEndian : kBigEndian; }

void ByteArray::setEndian(const String& e) {
    if (e == String(kBigEndian)) little_ = false;
    else if (e == String(kLittleEndian)) little_ = true;
    else throw ArgumentError(u"Parameter endian must be one of the accepted values.", 2008);
}

void ByteArray::clear() {
    data_.clear();
    data_.shrink_to_fit();
    pos_ = 0;
}

// Only the low byte of v is kept, and a gap before i is filled with zeros: set(5, 300) on 2 bytes
// makes the length 6 and stores 44.
void ByteArray::set(std::size_t i, std::int32_t v) {
    if (i >= data_.size()) grow(i + 1);
    data_[i] = static_cast<std::uint8_t>(v);
}

// ---- reads -------------------------------------------------------------------------------

const std::uint8_t* ByteArray::need(std::size_t n) const {
    // Throws before the position has moved, so a failed read consumes nothing. The pointer
    // returned is good only until data_ is next resized.
    if (bytesAvailable() < n) throw EOFError(messages::endOfFile, 2030);
    return data_.data() + pos_;
}

// Builds the value from its highest byte down, whichever end that is at: the bytes 01 02 read as
// 0x0102 = 258 in big-endian order and as 0x0201 = 513 in little-endian order. n may be at most 8.
std::uint64_t ByteArray::readBig(std::size_t n) {
    const std::uint8_t* p = need(n);
    std::uint64_t v = 0;
    if (little_) {
        for (std::size_t i = n; i-- > 0;) v = (v << 8) | p[i];
    } else {
        for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    }
    pos_ += static_cast<std::uint32_t>(n);
    return v;
}

bool ByteArray::readBoolean() { return readBig(1) != 0; }
// The narrow signed cast extends the sign: 0xFF reads as -1 here and as 255 in readUnsignedByte().
std::int32_t ByteArray::readByte() { return static_cast<std::int8_t>(readBig(1)); }
std::uint32_t ByteArray::readUnsignedByte() { return static_cast<std::uint32_t>(readBig(1)); }
std::int32_t ByteArray::readShort() { return static_cast<std::int16_t>(readBig(2)); }
std::uint32_t ByteArray::readUnsignedShort() { return static_cast<std::uint32_t>(readBig(2)); }
std::int32_t ByteArray::readInt() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(readBig(4))); }
std::uint32_t ByteArray::readUnsignedInt() { return static_cast<std::uint32_t>(readBig(4)); }

double ByteArray::readFloat() {
    auto bits = static_cast<std::uint32_t>(readBig(4));
    float f;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&f, &bits, 4);
    return f;
}

double ByteArray::readDouble() {
    std::uint64_t bits = readBig(8);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

void ByteArray::readBytes(ByteArray& dest, std::uint32_t offset, std::uint32_t len) {
    // A length of 0 means everything that is left.
    std::size_t n = len == 0 ? bytesAvailable() : len;
    const std::uint8_t* p = need(n);
    if (std::size_t(offset) + n > kMaxLength) outOfMemory();
    if (&dest == this) {
        // Growing may move the storage and leave p dangling, and the two ranges may overlap, so
        // the bytes are set aside first.
        std::vector<std::uint8_t> copy(p, p + n);
        if (offset + n > data_.size()) grow(offset + n);
        std::memcpy(data_.data() + offset, copy.data(), n);
    } else {
        if (offset + n > dest.data_.size()) dest.grow(offset + n);
        if (n) std::memcpy(dest.data_.data() + offset, p, n);
    }
    // Only this array's position moves; offset is an index into dest, whose own position is not
    // touched.
    pos_ += static_cast<std::uint32_t>(n);
}

String ByteArray::readUTF() {
    std::uint32_t start = pos_;
    std::size_t n = readUnsignedShort();
    try {
        const std::uint8_t* p = need(n);
        pos_ += static_cast<std::uint32_t>(n);
        return String::fromUtf8(chars(p, n));
    } catch (...) {
        pos_ = start;  // the failing read takes nothing, its length prefix included
        throw;
    }
}

String ByteArray::readUTFBytes(std::uint32_t len) {
    const std::uint8_t* p = need(len);
    pos_ += len;
    // A leading UTF-8 byte order mark is left out of the text but still counts towards len, so the
    // position has moved past it.
    std::size_t skip = (len >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) ? 3 : 0;
    return String::fromUtf8(chars(p + skip, len - skip));
}

String ByteArray::readMultiByte(std::uint32_t len, const String& charSet) {
    Charset cs = charsetOf(charSet);
    const std::uint8_t* p = need(len);
    pos_ += len;
    if (cs == Charset::Utf8) return String::fromUtf8(chars(p, len));
    if (cs == Charset::Gb) return fromGb(p, len);
    // Latin-1 byte values equal their UTF-16 codes, so each byte becomes one character without a
    // table.
    std::u16string s(len, u'\0');
    for (std::size_t i = 0; i < len; ++i)
        s[i] = (cs == Charset::Ascii && p[i] > 0x7F) ? u'\uFFFD' : static_cast<char16_t>(p[i]);
    return String(std::move(s));
}

// ---- writes ------------------------------------------------------------------------------

std::uint8_t* ByteArray::room(std::size_t n) {
    // Added as size_t so that the sum is not cut to 32 bits before grow() checks it. The position
    // stays put; the caller advances it after writing.
    std::size_t end = std::size_t(pos_) + n;
    if (end > data_.size()) grow(end);
    return data_.data() + pos_;
}

void ByteArray::writeBig(std::uint64_t v, std::size_t n) {
    std::uint8_t* p = room(n);
    // Takes the bytes from the lowest up and places them from the front or the back: 258 in two
    // bytes is stored as 02 01 in little-endian order and 01 02 in big-endian order.
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t b = static_cast<std::uint8_t>(v >> (8 * i));
        if (little_) p[i] = b;
        else p[n - 1 - i] = b;
    }
    pos_ += static_cast<std::uint32_t>(n);
}

void ByteArray::writeBoolean(bool b) { writeBig(b ? 1 : 0, 1); }
// Higher bits are dropped: -1 is stored as 0xFF and 256 as 0.
void ByteArray::writeByte(std::int32_t v) { writeBig(static_cast<std::uint32_t>(v), 1); }
void ByteArray::writeShort(std::int32_t v) { writeBig(static_cast<std::uint32_t>(v), 2); }
void ByteArray::writeInt(std::int32_t v) { writeBig(static_cast<std::uint32_t>(v), 4); }
void ByteArray::writeUnsignedInt(std::uint32_t v) { writeBig(v, 4); }

void ByteArray::writeFloat(double v) {
    float f = static_cast<float>(v);
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    writeBig(bits, 4);
}

void ByteArray::writeDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    writeBig(bits, 8);
}

void ByteArray::writeRaw(std::string_view bytes) {
    if (bytes.empty()) return;
    std::uint8_t* p = room(bytes.size());
    std::memcpy(p, bytes.data(), bytes.size());
    pos_ += static_cast<std::uint32_t>(bytes.size());
}

void ByteArray::writeBytes(const ByteArray& src, std::uint32_t offset, std::uint32_t len) {
    // An offset equal to the length is allowed and, with len 0, writes nothing. A larger one must
    // stop here, or the subtraction below would wrap round.
    if (offset > src.data_.size()) throw RangeError(kOutOfBounds, 2006);
    std::size_t n = len == 0 ? src.data_.size() - offset : len;
    if (std::size_t(offset) + n > src.data_.size()) throw RangeError(kOutOfBounds, 2006);
    if (&src == this) {
        // Writing to itself may move the storage that the view points into, hence the copy.
        std::string copy(chars(data_.data() + offset, n));
        writeRaw(copy);
    } else {
        writeRaw(chars(src.data_.data() + offset, n));
    }
}

void ByteArray::writeUTF(const String& s) {
    std::string u = s.toUtf8();
    // The prefix has 16 bits and counts UTF-8 bytes, not characters. The check comes before the
    // first write, so a text that is too long leaves the data unchanged.
    if (u.size() > 0xFFFF) throw RangeError(kOutOfBounds, 2006);
    writeBig(u.size(), 2);
    writeRaw(u);
}

void ByteArray::writeUTFBytes(const String& s) { writeRaw(s.toUtf8()); }

void ByteArray::writeMultiByte(const String& s, const String& charSet) {
    Charset cs = charsetOf(charSet);
    if (cs == Charset::Utf8) {
        writeRaw(s.toUtf8());
        return;
    }
    if (cs == Charset::Gb) {
        writeRaw(toGb(s.view()));
        return;
    }
    // The highest code the set can hold; anything above it is written as '?', one byte per UTF-16
    // unit.
    char16_t max = cs == Charset::Ascii ? 0x7F : 0xFF;
    std::string out(s.length(), '\0');
    std::u16string_view v = s.view();
    for (std::size_t i = 0; i < v.size(); ++i) out[i] = v[i] > max ? '?' : static_cast<char>(v[i]);
    writeRaw(out);
}

// ---- compression -------------------------------------------------------------------------

namespace {

// Gives zlib's window setting: 15 expects the zlib header and checksum, and the negative value
// selects a raw deflate stream without them.
int windowBitsFor(const String& algorithm) {
    if (algorithm == u"zlib") return 15;
    if (algorithm == u"deflate") return -15;
    throw ArgumentError(u"Parameter algorithm must be one of the accepted values.", 2008);
}

}  // namespace

void ByteArray::compress(const String& algorithm) {
    int bits = windowBitsFor(algorithm);
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        outOfMemory();
    // Room for the worst case, so one call with Z_FINISH can complete the stream.
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(data_.size())));
    zs.next_in = data_.data();
    zs.avail_in = static_cast<uInt>(data_.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = ::deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) outOfMemory();  // the bound guarantees room; only memory can fail
    if (out.size() > kMaxLength) outOfMemory();
    data_ = std::move(out);
    // Compressing leaves the position at the end, while uncompress() leaves it at the start, ready
    // for reading.
    pos_ = length();
}

void ByteArray::uncompress(const String& algorithm, std::size_t limit) {
    int bits = windowBitsFor(algorithm);
    if (data_.empty()) {  // nothing to decompress
        pos_ = 0;
        return;
    }
    limit = std::min(limit, kMaxLength);
    z_stream zs{};
    if (inflateInit2(&zs, bits) != Z_OK) outOfMemory();
    std::vector<std::uint8_t> out;
    // A first guess of four times the input but at least 4096, cut to the limit: 100 bytes start
    // with 4096 and 10000 with 40000. The loop doubles it when it is full.
    out.resize(std::min(limit, std::max<std::size_t>(data_.size() * 4, 4096)));
    zs.next_in = data_.data();
    zs.avail_in = static_cast<uInt>(data_.size());
    int rc = Z_OK;
    bool overLimit = false;
    for (;;) {
        // The buffer is full and the stream has not ended, so it must grow or the limit has been
        // exceeded.
        if (zs.total_out == out.size()) {
            if (out.size() >= limit) {  // more output than allowed
                overLimit = true;
                break;
            }
            out.resize(std::min(limit, out.size() * 2));
        }
        // Set anew on each round, because resize() may have moved the buffer.
        zs.next_out = out.data() + zs.total_out;
        zs.avail_out = static_cast<uInt>(out.size() - zs.total_out);
        rc = ::inflate(&zs, Z_NO_FLUSH);
        // Ends the loop on success and on errors alike. Truncated input gets here too: once
        // inflate can make no progress it returns Z_BUF_ERROR instead of Z_OK.
        if (rc != Z_OK) break;
    }
    std::size_t produced = zs.total_out;
    inflateEnd(&zs);
    // Thrown only after inflateEnd() has freed zlib's state; the compressed data and the position
    // are still as they were.
    if (overLimit)
        throw IOError(String::fromUtf8("There was an error decompressing the data: more than " +
                                       std::to_string(limit) + " bytes."),
                      2058);
    if (rc != Z_STREAM_END) throw IOError(kDecompressError, 2058);
    out.resize(produced);
    data_ = std::move(out);
    pos_ = 0;
}

// ---- text --------------------------------------------------------------------------------

String ByteArray::toString() const {
    // Reads the whole contents whatever the position. A byte order mark picks the encoding and is
    // left out of the text; little_ plays no part, and without a mark the bytes are taken as
    // UTF-8.
    const std::uint8_t* p = data_.data();
    std::size_t n = data_.size();
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return String::fromUtf8(chars(p + 3, n - 3));
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) return utf16FromBytes(p + 2, n - 2, true);
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) return utf16FromBytes(p + 2, n - 2, false);
    return String::fromUtf8(view());
}

}  // namespace rt
