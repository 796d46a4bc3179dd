#pragma once
// The inner fort map: the sea in front of one fort, which carries the other players' ships and the
// own ship. So far the map the scene shows and hides (the boss and the attack come with the inner
// map).
#include "game/display/GameSprite.h"

namespace game::module::corps {

class InnerCorps : public display::GameSprite {
    RT_CLASS(InnerCorps, display::GameSprite)
public:
    InnerCorps();
    ~InnerCorps() override;
};

}  // namespace game::module::corps
