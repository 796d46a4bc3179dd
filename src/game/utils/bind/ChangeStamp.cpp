#include "game/utils/bind/ChangeStamp.h"

#include <cmath>

#include "game/common/ClientClock.h"

namespace game::utils::bind {

std::uint32_t nextStamp(std::uint32_t last, double nowMs) {
    std::uint32_t now = 0;
    if (std::isfinite(nowMs)) {
        // The low 32 bits of the whole milliseconds (a negative reading counts as 0).
        double whole = std::floor(nowMs);
        if (whole > 0) now = static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::fmod(whole, 4294967296.0)));
    }
    const std::uint32_t next = last + 1u;
    return now > next ? now : next;
}

std::uint32_t nextStamp(std::uint32_t last) { return nextStamp(last, common::clientClock()); }

}  // namespace game::utils::bind
