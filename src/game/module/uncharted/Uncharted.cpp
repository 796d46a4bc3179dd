#include "game/module/uncharted/Uncharted.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(Uncharted, "game.module.uncharted.Uncharted") { c.implements<IUncharted>().staticInstance(); }

Uncharted::Uncharted(Token) { setName(u"uncharted"); }

Uncharted::~Uncharted() = default;

}  // namespace game::module::uncharted
