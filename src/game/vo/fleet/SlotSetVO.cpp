/*
 * Registers the slot and ship pair under the names the request uses.
 */
#include "game/vo/fleet/SlotSetVO.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(SlotSetVO, "game.vo.fleet.SlotSetVO") {
    c.var(u"slot", &SlotSetVO::slot).var(u"role_ship_id", &SlotSetVO::role_ship_id).constructible();
}

}  // namespace game::vo::fleet
