#pragma once
// The bar girl's rough hint of where a sought harbour lies, seen from the harbour the player
// is in: near, or a middle (50 to 300) or far (over 300) band on both offsets of the big world
// map together with one of four diagonal directions. HTML with the band and direction words in
// red; empty for a discovered harbour, for offsets in different bands or on a band limit, and
// for a harbour (sought or current) without a point on the big map (logged once a harbour).
//
//   talk + getTargetHarborDirectionDescription(6)   // "(To the <font ...>far north-east</font>...)"
#include <cstdint>

#include "rt/String.h"

namespace game::module::inn {

rt::String getTargetHarborDirectionDescription(std::uint32_t targetHarborId);

// The hint for offsets dx, dy (target minus current) on the big map; the same forms as above.
rt::String harbourDirectionText(double dx, double dy);

}  // namespace game::module::inn
