#include "game/module/governor/Governor.h"

namespace game::module::governor {

RT_DEFINE_CLASS(Governor, "game.module.governor.Governor") { c.implements<IGovernor>().staticInstance(); }

Governor::Governor(Token) { setName(u"governor"); }

Governor::~Governor() = default;

}  // namespace game::module::governor
