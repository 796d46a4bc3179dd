#pragma once
// The CRC-32 of ISO 3309 / ITU-T V.42 that GZIP and ZIP use (reflected polynomial 0xEDB88320,
// initial value 0xFFFFFFFF, final complement).
#include <cstddef>
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/Reflection.h"

namespace game::utils::gzip {

class CRC32Generator : public rt::Object {
    RT_CLASS(CRC32Generator, rt::Object)
public:
    CRC32Generator() = default;
    // The CRC-32 of every byte of buffer (its position is neither used nor moved).
    std::uint32_t generateCRC32(const rt::Ref<rt::ByteArray>& buffer) const;
    // The same over raw bytes.
    static std::uint32_t crc32(const std::uint8_t* data, std::size_t length);
};

}  // namespace game::utils::gzip
