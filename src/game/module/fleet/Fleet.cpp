#include "game/module/fleet/Fleet.h"

namespace game::module::fleet {

RT_DEFINE_CLASS(Fleet, "game.module.fleet.Fleet") { c.implements<IFleet>().staticInstance(); }

Fleet::Fleet(Token) { setName(u"fleet"); }

Fleet::~Fleet() = default;

}  // namespace game::module::fleet
