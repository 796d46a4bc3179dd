#pragma once
// The front controller of the arena window, on the channel Constants::MN_ARENA: the three arena
// requests and the role ranking's page request (the ranking tab dispatches there too). The
// arena window creates it when it is first made.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class ArenaController : public mvc::control::FrontController {
    RT_CLASS(ArenaController, mvc::control::FrontController)
public:
    ArenaController();
};

}  // namespace game::controls
