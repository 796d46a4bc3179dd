#pragma once
// The inner fort map: the sea in front of one fort, which carries the other players' ships and the
// own ship. So far the map the scene shows and hides and the boss records of the battle notices
// it hands to the fort bar (the boss and the attack come with the inner map).
#include "game/display/GameSprite.h"

namespace game::vo::corps {
class CorpsAttackSimpleVO;
}

namespace game::module::corps {

class InnerCorps : public display::GameSprite {
    RT_CLASS(InnerCorps, display::GameSprite)
public:
    InnerCorps();
    ~InnerCorps() override;

    // A boss record of a notice, while the inner map is shown: to the fort bar; a fallen boss
    // hides the fort image.
    void updateBossInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo);
};

}  // namespace game::module::corps
