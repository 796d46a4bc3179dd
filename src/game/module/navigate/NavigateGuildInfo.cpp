#include "game/module/navigate/NavigateGuildInfo.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(NavigateGuildInfo, "game.module.navigate.NavigateGuildInfo") { c.constructible(); }

NavigateGuildInfo::NavigateGuildInfo() { setName(u"ngi"); }

}  // namespace game::module::navigate
