#include "game/module/uncharted/Uncharted.h"

#include "game/module/uncharted/UnchartedBtnScene.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(Uncharted, "game.module.uncharted.Uncharted") { c.implements<IUncharted>().staticInstance(); }

Uncharted::Uncharted(Token) : btnScence(rt::make<UnchartedBtnScene>()) { setName(u"uncharted"); }

Uncharted::~Uncharted() = default;

}  // namespace game::module::uncharted
