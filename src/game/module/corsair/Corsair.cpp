#include "game/module/corsair/Corsair.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(Corsair, "game.module.corsair.Corsair") { c.implements<ICorsair>().staticInstance(); }

Corsair::Corsair(Token) { setName(u"corsair"); }

Corsair::~Corsair() = default;

}  // namespace game::module::corsair
