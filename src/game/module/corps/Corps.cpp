#include "game/module/corps/Corps.h"

namespace game::module::corps {

RT_DEFINE_CLASS(Corps, "game.module.corps.Corps") { c.implements<ICorps>().staticInstance(); }

Corps::Corps(Token) { setName(u"corps"); }

Corps::~Corps() = default;

}  // namespace game::module::corps
