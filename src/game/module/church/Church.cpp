#include "game/module/church/Church.h"

namespace game::module::church {

RT_DEFINE_CLASS(Church, "game.module.church.Church") { c.implements<IChurch>().staticInstance(); }

Church::Church(Token) { setName(u"church"); }

Church::~Church() = default;

}  // namespace game::module::church
