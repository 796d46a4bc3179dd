#include "game/module/governor/HarborArenaTab.h"

#include "rt/Point.h"

namespace game::module::governor {

RT_DEFINE_CLASS(HarborArenaTab, "game.module.governor.HarborArenaTab") {}

HarborArenaTab::HarborArenaTab() { setName(u"harborArenaTab"); }
HarborArenaTab::~HarborArenaTab() = default;

}  // namespace game::module::governor
