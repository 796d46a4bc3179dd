#include "game/utils/gzip/CRC32Generator.h"

#include <zlib.h>

#include <algorithm>

#include "rt/ByteArray.h"

namespace game::utils::gzip {

RT_DEFINE_CLASS(CRC32Generator, "game.utils.gzip.CRC32Generator") {}

std::uint32_t CRC32Generator::generateCRC32(const rt::Ref<rt::ByteArray>& buffer) const {
    return crc32(buffer->data(), buffer->size());
}

std::uint32_t CRC32Generator::crc32(const std::uint8_t* data, std::size_t length) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (length > 0) {
        uInt chunk = static_cast<uInt>(std::min<std::size_t>(length, 1u << 30));
        crc = ::crc32(crc, data, chunk);
        data += chunk;
        length -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace game::utils::gzip
