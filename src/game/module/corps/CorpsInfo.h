#pragma once
// The guild battle's information panel; so far the panel the scene shows and hides, and its
// four class-wide count-downs, which other parts of the battle read: the preparation seconds (a
// prop is used only while it is below 1), the battle cool-down, the attack cool-down and the
// attack wait that cannot be cleared (seconds each; not-a-number until the panel first counts).
#include <cstdint>
#include <limits>

#include "game/display/GameSprite.h"

namespace game::module::corps {

class CorpsInfo : public display::GameSprite {
    RT_CLASS(CorpsInfo, display::GameSprite)
public:
    static inline std::int32_t PREPARE_SECONDS = 0;
    static inline double TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
    static inline double ATTACK_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
    static inline double NO_CLEAR_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace game::module::corps
