/*
 * Defines the runtime class entry of the abstract IConfig, with an empty body.
 */
#include "game/common/interfaces/IConfig.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IConfig, "game.common.interfaces.IConfig") {}

}  // namespace game::common::interfaces
