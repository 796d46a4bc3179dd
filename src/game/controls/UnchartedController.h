#pragma once
// The front controller of the uncharted waters, on the channel Constants::MN_UNCHARTED: the step
// and the leave requests. The uncharted scene makes it when the scene is first built, so no step
// is served before the scene first opens.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class UnchartedController : public mvc::control::FrontController {
    RT_CLASS(UnchartedController, mvc::control::FrontController)
public:
    UnchartedController();
};

}  // namespace game::controls
