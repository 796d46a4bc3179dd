/*
 * Builds a complete ZIP archive in a string. zipBytes walks the entries once, writing each local
 * header and its data to the output while collecting the matching central headers apart; then it
 * appends these and the end record. Sizes, CRCs and offsets are computed from the entries, so a
 * test can start from a consistent archive and patch single bytes of it.
 */
#pragma once
// A tiny ZIP writer for tests and benchmarks: stored (0) and deflated (8) entries, directory
// entries (names ending in "/"), entry comments, one fixed MS-DOS time for all entries.
#include <cstdint>
#include <string>
#include <vector>

#include "game/utils/gzip/CRC32Generator.h"
#include "rt/ByteArray.h"

namespace ziptest {

struct Entry {
    std::string name;
    std::string content;
    // Only 8 compresses the content; with another number the bytes go in as they are, under that
    // number.
    int method = 8;
    std::string comment;
};

// 2014-07-07 16:30:10 local time.
inline constexpr std::uint16_t kDosTime = (16 << 11) | (30 << 5) | (10 / 2);
// Years since 1980, month and day take 7, 4 and 5 bits: 34 * 512 + 7 * 32 + 7 = 17639. The time
// above counts seconds in twos, so 10 is stored as 5.
inline constexpr std::uint16_t kDosDate = ((2014 - 1980) << 9) | (7 << 5) | 7;

// Low byte first: 0x1234 is appended as 34 12. Bits above the lowest 16 are dropped.
inline void put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// The archive's bytes; flags go into every header (bit 0 marks encryption).
inline std::string zipBytes(const std::vector<Entry>& entries, std::uint16_t flags = 0) {
    std::string out, central;
    for (const Entry& e : entries) {
        std::string data = e.content;
        if (e.method == 8) {
            auto b = rt::ByteArray::fromBytes(e.content);
            b->deflate();
            data = std::string(b->view());
        }
        // The CRC covers the content before compression, whatever the method.
        std::uint32_t crc = game::utils::gzip::CRC32Generator::crc32(
            reinterpret_cast<const std::uint8_t*>(e.content.data()), e.content.size());
        // Taken before the header is written, since the central header must point at the local
        // header's first byte.
        std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, flags);
        put16(out, e.method);
        put16(out, kDosTime);
        put16(out, kDosDate);
        put32(out, crc);
        put32(out, static_cast<std::uint32_t>(data.size()));
        put32(out, static_cast<std::uint32_t>(e.content.size()));
        put16(out, static_cast<std::uint32_t>(e.name.size()));
        put16(out, 0);
        out += e.name;
        out += data;

        put32(central, 0x02014b50);
        put16(central, 20);
        put16(central, 20);
        put16(central, flags);
        put16(central, e.method);
        put16(central, kDosTime);
        put16(central, kDosDate);
        put32(central, crc);
        put32(central, static_cast<std::uint32_t>(data.size()));
        put32(central, static_cast<std::uint32_t>(e.content.size()));
        put16(central, static_cast<std::uint32_t>(e.name.size()));
        put16(central, 0);
        put16(central, static_cast<std::uint32_t>(e.comment.size()));
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, offset);
        central += e.name;
        central += e.comment;
    }
    std::uint32_t cdOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, cdOffset);
    // A comment length of 0 ends the record at 22 bytes.
    put16(out, 0);
    return out;
}

}  // namespace ziptest
