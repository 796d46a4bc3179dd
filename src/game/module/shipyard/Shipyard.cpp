#include "game/module/shipyard/Shipyard.h"

namespace game::module::shipyard {

RT_DEFINE_CLASS(Shipyard, "game.module.shipyard.Shipyard") { c.implements<IShipyard>().staticInstance(); }

Shipyard::Shipyard(Token) { setName(u"shipyard"); }

Shipyard::~Shipyard() = default;

void Shipyard::dealWithTempStuffArray(std::int32_t) {}

}  // namespace game::module::shipyard
