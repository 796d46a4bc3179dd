#pragma once
// The outer fort map: the forts of the battle. So far the map the scene shows and hides and the
// boss records of the battle notices it takes into the fort table (drawing the forts comes with
// the outer map).
#include "game/display/GameSprite.h"

namespace game::vo::corps {
class CorpsAttackSimpleVO;
}

namespace game::module::corps {

class OutCorps : public display::GameSprite {
    RT_CLASS(OutCorps, display::GameSprite)
public:
    OutCorps();
    ~OutCorps() override;

    // A boss record of a notice: the boss's life in the shared fort records; a boss with no life
    // left closes its fort, and a fallen outer-defence boss opens every inner-defence fort whose
    // boss lives, wherever it stands in the table.
    void updateFortInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo);
};

}  // namespace game::module::corps
