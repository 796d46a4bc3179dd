#pragma once
// The world-boss battle widget as the HUD hands it out.
#include <cstdint>

#include "game/vo/Forward.h"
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
    // Passed on to the stage controls.
    virtual void showStageReward(const rt::Ref<vo::boss::BossVO>& value) = 0;
    // Places the stage controls and the ranking against the stage's right edge.
    virtual void setX() = 0;
};

}  // namespace game::module::gameUI::worldActivity::boss
