#pragma once
// Server texts that a field taking markup would render as a link, as bold or as an entity: a
// name or text from a reply shows to the player exactly as written.
#include <array>

namespace testsupport {

inline constexpr std::array<const char*, 3> kMarkupTexts{"<a href='event:x'>Bob</a>", "<b>Bob</b>", "R&D &amp; Co"};

}  // namespace testsupport
