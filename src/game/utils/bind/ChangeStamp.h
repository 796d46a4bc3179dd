#pragma once
// The value a change flag is set to. A model whose collections change without notice has
// counter properties ("flags"); a writer stores the collection, then sets the matching flag to
// nextStamp(flag), and the flag's change notice tells the observing views to read the
// collection again. The stamp is the client clock in ms as an unsigned 32-bit value (its low 32
// bits), but never at or below the flag's last value: two changes in one millisecond (or a
// clock set back) still give two distinct values, so no notice is lost. A flag at its largest
// value wraps round to the clock.
#include <cstdint>

namespace game::utils::bind {

// max(clock in ms mod 2^32, last + 1), the sum taken mod 2^32.
std::uint32_t nextStamp(std::uint32_t last);
// The same rule for a given clock reading (ms).
std::uint32_t nextStamp(std::uint32_t last, double nowMs);

}  // namespace game::utils::bind
