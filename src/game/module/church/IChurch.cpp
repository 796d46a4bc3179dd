/*
 * Registers the church window's interface under its reflection name, without listing members.
 */
#include "game/module/church/IChurch.h"

namespace game::module::church {

RT_DEFINE_CLASS(IChurch, "game.module.church.IChurch") {}

}  // namespace game::module::church
