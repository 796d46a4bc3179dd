#pragma once
// Static tables of a realistic size for start-up measurements: every table under a content
// folder's static/ grows by copies of its own rows until the tables together hold at least
// `minRows` rows and `minBytes` bytes of JSON. A copied row keeps its shape; its key (the first
// whole-number member named "id" or ending in "_id") moves by a multiple of 1,000,000, so keys
// stay unique. Objects keyed by name and rows without a key are left as they are.
#include <cstddef>
#include <filesystem>

namespace testsupport {

struct LargeStaticData {
    std::size_t rows = 0;   // rows in the tables' arrays after growing
    std::size_t bytes = 0;  // bytes of JSON written
};

// Rewrites contentDir/static/*.json in place (compact JSON). Throws std::runtime_error for a
// table that does not parse.
LargeStaticData growStaticTables(const std::filesystem::path& contentDir, std::size_t minRows = 20000,
                                 std::size_t minBytes = std::size_t(5) << 20);

}  // namespace testsupport
