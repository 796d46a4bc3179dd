#pragma once
// Builds a ZIP archive in memory: stored or deflated entries (zlib, raw deflate), CRC-32 from
// zlib, one fixed MS-DOS time for every entry, no ZIP64 (archives up to 4 GiB, 65535 entries).
//
//   ZipWriter zip;
//   zip.add("ships.gz", shipsJson);                  // deflated
//   zip.add("notes.txt", text, ZipWriter::Method::Stored);
//   std::string bytes = zip.finish();
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace testsupport {

class ZipWriter {
public:
    enum class Method : std::uint16_t { Stored = 0, Deflated = 8 };

    // Adds one entry. Fails with std::length_error when the archive would outgrow the format
    // (entry or archive over 4 GiB, more than 65535 entries, a name over 65535 bytes) and with
    // std::invalid_argument for an empty name.
    void add(std::string_view name, std::string_view content, Method method = Method::Deflated);
    std::size_t entryCount() const { return count_; }
    // The archive's bytes: entries, central directory, end record. The writer is empty after it.
    std::string finish();

private:
    std::string out_;
    std::string central_;
    std::size_t count_ = 0;
};

}  // namespace testsupport
