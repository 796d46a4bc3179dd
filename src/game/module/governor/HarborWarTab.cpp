#include "game/module/governor/HarborWarTab.h"

#include "rt/Point.h"

namespace game::module::governor {

RT_DEFINE_CLASS(HarborWarTab, "game.module.governor.HarborWarTab") {}

HarborWarTab::HarborWarTab() { setName(u"harborWarTab"); }
HarborWarTab::~HarborWarTab() = default;

}  // namespace game::module::governor
