#pragma once
// flash.utils.ByteArray: a growable byte buffer with a read/write position and a byte order
// (big-endian by default). Reads past the end throw EOFError and leave the position where it
// was before that read; writes overwrite at the position and lengthen the array as needed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Object.h"

namespace rt {

class ByteArray : public Object {
public:
    const ClassInfo& classInfo() const override;
    using Self = ByteArray;
    using Super = Object;
    static void describeClass(ClassBuilder<ByteArray>& c);
    static const ClassInfo& staticClassInfo();

    static constexpr const char16_t* kBigEndian = u"bigEndian";
    static constexpr const char16_t* kLittleEndian = u"littleEndian";
    // The longest array the runtime keeps; lengthening beyond it throws rt::Error
    // ("The system is out of memory.", 1000) instead of exhausting memory.
    static constexpr std::size_t kMaxLength = std::size_t(1) << 30;
    // The default limit on what uncompress()/inflate() may produce.
    static constexpr std::size_t kDefaultInflateLimit = std::size_t(256) << 20;

    ByteArray() = default;
    static Ref<ByteArray> fromBytes(std::string_view bytes);
    static Ref<ByteArray> fromBytes(std::vector<std::uint8_t>&& bytes);

    // ---- state ----
    std::uint32_t length() const { return static_cast<std::uint32_t>(data_.size()); }
    // Lengthening fills with zeros; shortening below the position moves the position to the end.
    void setLength(std::uint32_t n);
    std::uint32_t position() const { return pos_; }
    // May lie beyond the end: reads then fail, a write first fills the gap with zeros.
    void setPosition(std::uint32_t p) { pos_ = p; }
    std::uint32_t bytesAvailable() const { return pos_ < data_.size() ? length() - pos_ : 0; }
    String endian() const;
    // "bigEndian" or "littleEndian"; anything else throws ArgumentError.
    void setEndian(const String& e);
    bool isLittleEndian() const { return little_; }
    // Empties the array; position 0.
    void clear();

    // ---- direct access for runtime code ----
    const std::uint8_t* data() const { return data_.data(); }
    std::uint8_t* data() { return data_.data(); }
    std::size_t size() const { return data_.size(); }
    std::string_view view() const {
        return std::string_view(reinterpret_cast<const char*>(data_.data()), data_.size());
    }
    const std::vector<std::uint8_t>& bytes() const { return data_; }
    // Index access without moving the position: reading past the end gives 0; writing past
    // the end lengthens the array (zeros in between). set keeps the low 8 bits.
    std::uint8_t operator[](std::size_t i) const { return i < data_.size() ? data_[i] : 0; }
    std::uint8_t get(std::size_t i) const { return (*this)[i]; }
    void set(std::size_t i, std::int32_t v);

    // ---- reads (throw EOFError "End of file was encountered." (2030) past the end) ----
    bool readBoolean();
    std::int32_t readByte();
    std::uint32_t readUnsignedByte();
    std::int32_t readShort();
    std::uint32_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readFloat();
    double readDouble();
    // Copies `len` bytes (0: all that are available) into dest at `offset`; dest grows as
    // needed and keeps its position.
    void readBytes(ByteArray& dest, std::uint32_t offset = 0, std::uint32_t len = 0);
    void readBytes(const Ref<ByteArray>& dest, std::uint32_t offset = 0, std::uint32_t len = 0) {
        readBytes(*dest, offset, len);
    }
    // A 16-bit length (in the byte order) then that many UTF-8 bytes.
    String readUTF();
    // `len` bytes as UTF-8 (a leading UTF-8 byte-order mark is skipped; bad bytes become U+FFFD).
    String readUTFBytes(std::uint32_t len);
    // `len` bytes in a character set: "us-ascii" (bytes above 0x7F become U+FFFD),
    // "iso-8859-1"/"latin1", "utf-8", "cn-gb"/"gb2312"/"gbk" (GBK; a pair without a character
    // becomes U+FFFD); any other name reads as UTF-8.
    String readMultiByte(std::uint32_t len, const String& charSet);

    // ---- writes ----
    void writeBoolean(bool b);
    void writeByte(std::int32_t v);        // low 8 bits
    void writeShort(std::int32_t v);       // low 16 bits
    void writeInt(std::int32_t v);
    void writeUnsignedInt(std::uint32_t v);
    void writeFloat(double v);
    void writeDouble(double v);
    // Writes `len` bytes (0: all from `offset` to the end) of src from `offset`; src's position
    // is not used. An offset or length beyond src throws RangeError.
    void writeBytes(const ByteArray& src, std::uint32_t offset = 0, std::uint32_t len = 0);
    void writeBytes(const Ref<ByteArray>& src, std::uint32_t offset = 0, std::uint32_t len = 0) {
        writeBytes(*src, offset, len);
    }
    // Raw bytes at the position (runtime use).
    void writeRaw(std::string_view bytes);
    // A 16-bit length then the UTF-8 bytes; a text over 65535 bytes throws RangeError.
    void writeUTF(const String& s);
    void writeUTFBytes(const String& s);
    // "us-ascii" (units above 0x7F become '?'), "iso-8859-1"/"latin1" (above 0xFF '?'),
    // "utf-8", "cn-gb"/"gb2312"/"gbk" (GBK: one byte per ASCII character, two per Chinese
    // character; a character without a GBK form becomes '?'); any other name writes UTF-8.
    void writeMultiByte(const String& s, const String& charSet);

    // ---- compression (zlib) ----
    // The whole array is replaced. compress/deflate leave the position at the end,
    // uncompress/inflate at 0. A stream that does not decode throws IOError "There was an error
    // decompressing the data." (2058), one that would exceed `limit` bytes an IOError 2058 that
    // names the limit; either way the array is left as it was. An empty array stays empty.
    // `algorithm`: "zlib" (RFC 1950, the default) or "deflate" (raw RFC 1951).
    void compress(const String& algorithm = u"zlib");
    void uncompress(const String& algorithm = u"zlib", std::size_t limit = kDefaultInflateLimit);
    void deflate() { compress(u"deflate"); }
    void inflate(std::size_t limit = kDefaultInflateLimit) { uncompress(u"deflate", limit); }

    // The whole array as text: a UTF-8 byte-order mark is skipped, a UTF-16 one (FF FE or FE FF)
    // selects UTF-16 in that byte order; otherwise UTF-8.
    String toString() const override;

private:
    // Throws EOFError when fewer than n bytes are available; returns the read start.
    const std::uint8_t* need(std::size_t n) const;
    // Room for n bytes at the position (lengthening as needed); returns the write start.
    std::uint8_t* room(std::size_t n);
    void grow(std::size_t n);
    std::uint64_t readBig(std::size_t n);
    void writeBig(std::uint64_t v, std::size_t n);

    std::vector<std::uint8_t> data_;
    std::uint32_t pos_ = 0;
    bool little_ = false;
};

}  // namespace rt
