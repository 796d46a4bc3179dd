/*
 * Registers the IPageData interface under its full name, without listing members.
 */
#include "game/vo/IPageData.h"

namespace game::vo {

RT_DEFINE_CLASS(IPageData, "game.vo.IPageData") {}

}  // namespace game::vo
