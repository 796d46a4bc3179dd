/*
 * Defines the class entry of IStaticData, whose methods are left to implementers.
 */
#include "game/common/interfaces/IStaticData.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IStaticData, "game.common.interfaces.IStaticData") {}

}  // namespace game::common::interfaces
