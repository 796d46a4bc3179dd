/*
 * Finds an image's format and size from its header without decoding pixels. fromBytes tries the
 * four header readers in turn, each of which answers with nothing unless its own signature fits,
 * then checks the limits and makes the bitmap data at that size. The readers check the buffer's
 * length before they index it, since the byte helpers do not.
 */
#include "game/common/ResImageData.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "rt/ByteArray.h"
#include "rt/Error.h"

namespace game::common {

RT_DEFINE_CLASS(ResImageData, "game.common.ResImageData") {}

namespace {

using Size = std::pair<std::uint32_t, std::uint32_t>;

std::uint32_t be16(const rt::ByteArray& b, std::size_t i) { return (b[i] << 8) | b[i + 1]; }
std::uint32_t be32(const rt::ByteArray& b, std::size_t i) { return (be16(b, i) << 16) | be16(b, i + 2); }
std::uint32_t le16(const rt::ByteArray& b, std::size_t i) { return b[i] | (b[i + 1] << 8); }
std::uint32_t le32(const rt::ByteArray& b, std::size_t i) { return le16(b, i) | (le16(b, i + 2) << 16); }

std::optional<Size> pngSize(const rt::ByteArray& b) {
    static constexpr std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature (8 bytes), the chunk's length and tag (8) and the two big-endian sizes (8)
    // make 24 bytes.
    if (b.size() < 24) return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (b[i] != kSig[i]) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    return Size{be32(b, 16), be32(b, 20)};
}

std::optional<Size> gifSize(const rt::ByteArray& b) {
    if (b.size() < 10 || b[0] != 'G' || b[1] != 'I' || b[2] != 'F') return std::nullopt;
    return Size{le16(b, 6), le16(b, 8)};
}

std::optional<Size> bmpSize(const rt::ByteArray& b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const auto w = static_cast<std::int32_t>(le32(b, 18));
    const auto h = static_cast<std::int32_t>(le32(b, 22));
    // A negative height marks rows stored from the top down, so the size is its magnitude: -600
    // gives 600. INT32_MIN has no positive counterpart and is refused before the negation.
    if (w <= 0 || h == 0 || h == INT32_MIN) return std::nullopt;
    return Size{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h < 0 ? -h : h)};
}

std::optional<Size> jpegSize(const rt::ByteArray& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        const std::uint32_t len = be16(b, i + 2);
        if (len < 2) return std::nullopt;
        // C0 to CF are frame headers except C4, C8 and CC. The frame holds the height at i + 5
        // ahead of the width at i + 7, so the two change places in the result.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                         marker != 0xCC;
        if (sof) {
            if (i + 9 > b.size()) return std::nullopt;
            return Size{be16(b, i + 7), be16(b, i + 5)};
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before data
        // The length counts its own two bytes but not the marker's two: a len of 16 moves i by 18.
        i += 2 + len;
    }
    return std::nullopt;
}

}  // namespace

rt::Ref<ResImageData> ResImageData::fromBytes(const rt::Ref<rt::ByteArray>& bytes) {
    if (!bytes) throw rt::ArgumentError(u"No image data.");
    const rt::ByteArray& b = *bytes;
    std::optional<Size> size = pngSize(b);
    if (!size) size = jpegSize(b);
    if (!size) size = gifSize(b);
    if (!size) size = bmpSize(b);
    if (!size) throw rt::ArgumentError(u"The image data is of no known format.");
    const auto [w, h] = *size;
    // Both limits count: 4096 x 4096 is 16777216 pixels and fails though each side fits, while
    // 4096 x 4095 passes.
    if (w == 0 || h == 0 || w > 8191 || h > 8191 || std::uint64_t(w) * h > 16777215u)
        throw rt::ArgumentError(u"The image size is out of range.");
    return rt::make<ResImageData>(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h), bytes);
}

ResImageData::ResImageData(std::int32_t width, std::int32_t height, const rt::Ref<rt::ByteArray>& bytes)
    : rt::BitmapData(width, height, true, kPlaceholderColor), bytes_(bytes) {}

ResImageData::~ResImageData() = default;

}  // namespace game::common
