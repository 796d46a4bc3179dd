#pragma once
// The front controller of the navigation screen's channel (Constants::MN_NAVIGATE): the two
// voyages, the removal of a trade record and the automatic trade. The navigation screen makes it
// once when it is built.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class NavigateController : public mvc::control::FrontController {
    RT_CLASS(NavigateController, mvc::control::FrontController)
public:
    NavigateController();
};

}  // namespace game::controls
