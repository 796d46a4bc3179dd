#pragma once
// The front controller of the governor window, on the channel Constants::MN_GOVERNOR: the
// investment, harbour arena and peerage requests and the harbour war's data and declaration.
// The governor window creates it when it is first made.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class GovernorController : public mvc::control::FrontController {
    RT_CLASS(GovernorController, mvc::control::FrontController)
public:
    GovernorController();
};

}  // namespace game::controls
