#include "game/module/corps/CorpsPropsInfo.h"

namespace game::module::corps {

RT_DEFINE_CLASS(CorpsPropsInfo, "game.module.corps.CorpsPropsInfo") { c.constructible(); }

CorpsPropsInfo::CorpsPropsInfo() = default;
CorpsPropsInfo::~CorpsPropsInfo() = default;

}  // namespace game::module::corps
