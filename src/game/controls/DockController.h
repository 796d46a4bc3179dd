#pragma once
// The front controller of the two dock requests on "main" (Constants::MAIN): the supplies and
// the supply offer. The dock supply panel makes it once, when it is built.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class DockController : public mvc::control::FrontController {
    RT_CLASS(DockController, mvc::control::FrontController)
public:
    DockController();
};

}  // namespace game::controls
