#pragma once
// The world-boss battle widget as the HUD hands it out.
#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::boss {

class IBossBattleArena {
    RT_INTERFACE(IBossBattleArena)
public:
    virtual ~IBossBattleArena() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace game::module::gameUI::worldActivity::boss
