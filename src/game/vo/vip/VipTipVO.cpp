/*
 * Registers the class for reflection with no members listed.
 */
#include "game/vo/vip/VipTipVO.h"

namespace game::vo::vip {

RT_DEFINE_CLASS(VipTipVO, "game.vo.vip.VipTipVO") {}

}  // namespace game::vo::vip
