#pragma once
// The front controller of the shipyard, on the channel Constants::MN_SHIPYARD: the market list
// and purchase, the construction catalogue and the construction, the cabin refits and the ship
// inheritance. Made at the game
// initialisation (game/GameWiring.h), so that requests sent before the window first opens are
// served. Ships are sold on "main" (MainController), not here.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class ShipyardController : public mvc::control::FrontController {
    RT_CLASS(ShipyardController, mvc::control::FrontController)
public:
    ShipyardController();
};

}  // namespace game::controls
