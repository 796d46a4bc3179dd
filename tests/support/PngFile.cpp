/*
 * Writes a minimal PNG: signature, header, one data chunk and the end chunk. solidPng builds the
 * raw rows and encodePng compresses and wraps them.
 */
#include "support/PngFile.h"

#include <zlib.h>

namespace testsupport {

namespace {

// Most significant byte first, as PNG requires: 258 becomes 00 00 01 02.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void chunk(std::string& png, const char* type, const std::string& data) {
    put32(png, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, hence the joined body.
    std::string body = std::string(type, 4) + data;
    png += body;
    put32(png, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

std::string encodePng(std::uint32_t width, std::uint32_t height, const std::string& filteredRows) {
    // Room for the worst case; compress then sets len to the size really used.
    std::string packed(compressBound(static_cast<uLong>(filteredRows.size())), '\0');
    uLongf len = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &len, reinterpret_cast<const Bytef*>(filteredRows.data()),
             static_cast<uLong>(filteredRows.size()));
    packed.resize(len);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    // Bit depth 8 and colour type 6 (RGBA). The explicit length keeps the zero bytes.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

std::string solidPng(std::uint32_t width, std::uint32_t height, std::uint32_t argb) {
    std::string rows;
    rows.reserve((1 + 4 * std::size_t{width}) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        // Filter type 0: the row is stored unfiltered.
        rows.push_back('\0');
        // The shifts reorder ARGB to RGBA: 0x80FF0010 is written as FF 00 10 80.
        for (std::uint32_t x = 0; x < width; ++x)
            for (int shift : {16, 8, 0, 24}) rows.push_back(static_cast<char>(argb >> shift));
    }
    return encodePng(width, height, rows);
}

}  // namespace testsupport
