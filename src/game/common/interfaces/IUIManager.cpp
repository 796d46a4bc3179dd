/*
 * Supplies the runtime class definition for IUIManager, which is purely abstract.
 */
#include "game/common/interfaces/IUIManager.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IUIManager, "game.common.interfaces.IUIManager") {}

}  // namespace game::common::interfaces
