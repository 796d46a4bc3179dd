#pragma once
// How many of something a view makes for a count it was given (a reply's rarity, a file's slot
// count, a notice's number): never more than the view can show. A reply's -1 read as an unsigned
// 4294967295 would otherwise make one display object per unit.
#include <cstdint>

namespace game::utils {

// The most stars (or hearts) a row of them shows: the longest row the art has room for.
inline constexpr std::uint32_t MAX_STARS = 10;

// count, or 0 when it is below 1, or max when it is above max.
constexpr std::uint32_t shownCount(std::int64_t count, std::uint32_t max) {
    if (count <= 0) return 0;
    return count >= static_cast<std::int64_t>(max) ? max : static_cast<std::uint32_t>(count);
}

}  // namespace game::utils
