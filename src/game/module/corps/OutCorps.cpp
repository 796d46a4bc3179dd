#include "game/module/corps/OutCorps.h"

namespace game::module::corps {

RT_DEFINE_CLASS(OutCorps, "game.module.corps.OutCorps") { c.constructible(); }

OutCorps::OutCorps() = default;
OutCorps::~OutCorps() = default;

}  // namespace game::module::corps
