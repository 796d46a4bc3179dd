/*
 * Registers the scene interface with the reflection system; it holds no behaviour.
 */
#include "game/module/autotrade/IAutoTrade.h"

namespace game::module::autotrade {

RT_DEFINE_CLASS(IAutoTrade, "game.module.autotrade.IAutoTrade") {}

}  // namespace game::module::autotrade
