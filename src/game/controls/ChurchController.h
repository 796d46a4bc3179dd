#pragma once
// The front controller of the church on Constants::MN_CHURCH: the twenty church requests. Made at
// the game initialisation (game/GameWiring.h), so a request sent before the church window exists
// (the chat menu's blessing lock) still reaches its command.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class ChurchController : public mvc::control::FrontController {
    RT_CLASS(ChurchController, mvc::control::FrontController)
public:
    ChurchController();
};

}  // namespace game::controls
