#include "game/module/corps/InnerCorps.h"

namespace game::module::corps {

RT_DEFINE_CLASS(InnerCorps, "game.module.corps.InnerCorps") { c.constructible(); }

InnerCorps::InnerCorps() = default;
InnerCorps::~InnerCorps() = default;

}  // namespace game::module::corps
