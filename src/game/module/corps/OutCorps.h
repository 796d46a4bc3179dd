#pragma once
// The outer fort map: the forts of the battle. So far the map the scene shows and hides (drawing
// the forts comes with the outer map).
#include "game/display/GameSprite.h"

namespace game::module::corps {

class OutCorps : public display::GameSprite {
    RT_CLASS(OutCorps, display::GameSprite)
public:
    OutCorps();
    ~OutCorps() override;
};

}  // namespace game::module::corps
