#pragma once
// The world-boss battle widget as the HUD hands it out.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::boss {

class IBossBattleArena {
    RT_INTERFACE(IBossBattleArena)
public:
    virtual ~IBossBattleArena() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    // The seconds left of the boss's fixed cool-down, and of the attack cool-down.
    virtual std::int32_t fixLeftTime() const = 0;
    virtual std::int32_t leftTime() const = 0;
};

}  // namespace game::module::gameUI::worldActivity::boss
