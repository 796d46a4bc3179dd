/*
 * Ties ITimeManager to its runtime name; the interface carries no clock state.
 */
#include "game/common/interfaces/ITimeManager.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(ITimeManager, "game.common.interfaces.ITimeManager") {}

}  // namespace game::common::interfaces
