/*
 * Computes a CRC-32 through the runtime's routine; the static form serves callers that hold raw
 * bytes and need no instance.
 */
#include "game/utils/gzip/CRC32Generator.h"

#include "rt/ByteArray.h"
#include "rt/Inflate.h"

namespace game::utils::gzip {

RT_DEFINE_CLASS(CRC32Generator, "game.utils.gzip.CRC32Generator") {}

std::uint32_t CRC32Generator::generateCRC32(const rt::Ref<rt::ByteArray>& buffer) const {
    return crc32(buffer->data(), buffer->size());
}

std::uint32_t CRC32Generator::crc32(const std::uint8_t* data, std::size_t length) {
    return rt::crc32(data, length);
}

}  // namespace game::utils::gzip
