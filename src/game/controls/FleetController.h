#pragma once
// The front controller of the fleet window's channel (Constants::MN_FLEET): the formation,
// equipment, enhancement, captain and spirit requests, each pair registered once its command
// exists (the features that build them add their pairs to the constructor's list). The fleet
// window makes it once, when it is built; before that the channel's events reach nothing.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class FleetController : public mvc::control::FrontController {
    RT_CLASS(FleetController, mvc::control::FrontController)
public:
    FleetController();
};

}  // namespace game::controls
