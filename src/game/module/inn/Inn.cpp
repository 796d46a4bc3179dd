#include "game/module/inn/Inn.h"

namespace game::module::inn {

RT_DEFINE_CLASS(Inn, "game.module.inn.Inn") { c.implements<IInn>().staticInstance(); }

Inn::Inn(Token) { setName(u"inn"); }

Inn::~Inn() = default;

}  // namespace game::module::inn
