#include "game/module/corps/CorpsRankInfo.h"

namespace game::module::corps {

RT_DEFINE_CLASS(CorpsRankInfo, "game.module.corps.CorpsRankInfo") { c.constructible(); }

CorpsRankInfo::CorpsRankInfo() = default;
CorpsRankInfo::~CorpsRankInfo() = default;

}  // namespace game::module::corps
