#pragma once
// The front controller of the channel "main": the requests that may be raised from anywhere
// and the common update of every reply. Registered by the client's wiring (game/GameWiring.h).
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class MainController : public mvc::control::FrontController {
    RT_CLASS(MainController, mvc::control::FrontController)
public:
    MainController();
};

}  // namespace game::controls
