#include "game/module/discover/Discover.h"

namespace game::module::discover {

RT_DEFINE_CLASS(Discover, "game.module.discover.Discover") { c.implements<IDiscover>().staticInstance(); }

Discover::Discover(Token) { setName(u"discover"); }

Discover::~Discover() = default;

}  // namespace game::module::discover
