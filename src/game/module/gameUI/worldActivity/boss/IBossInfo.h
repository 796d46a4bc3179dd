#pragma once
// The HUD's boss information panel as the world-activity services reach it: so far the seconds
// the boss has left, as the panel counts them; the boss panel adds its other members.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::boss {

class IBossInfo {
    RT_INTERFACE(IBossInfo)
public:
    virtual ~IBossInfo() = default;
    virtual std::int32_t bossLeftTime() const = 0;
};

}  // namespace game::module::gameUI::worldActivity::boss
