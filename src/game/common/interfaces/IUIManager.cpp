#include "game/common/interfaces/IUIManager.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IUIManager, "game.common.interfaces.IUIManager", [](auto&) {})

}  // namespace game::common::interfaces
