#include "game/module/discover/Discover.h"

#include "game/controls/DiscoverController.h"
#include "game/mvc/control/FrontController.h"

namespace game::module::discover {

RT_DEFINE_CLASS(Discover, "game.module.discover.Discover") { c.implements<IDiscover>().staticInstance(); }

Discover::Discover(Token) { setName(u"discover"); }

Discover::~Discover() = default;

void Discover::onCreated(Token) { mvc::control::FrontController::install<controls::DiscoverController>(); }

}  // namespace game::module::discover
