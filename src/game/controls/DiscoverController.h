#pragma once
// The front controller of the exploration, on the channel Constants::MN_DISCOVER: the discovery
// voyage and the scope request. The discovery scene makes it when the scene is first built, so no
// voyage is served before the scene first opens.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class DiscoverController : public mvc::control::FrontController {
    RT_CLASS(DiscoverController, mvc::control::FrontController)
public:
    DiscoverController();
};

}  // namespace game::controls
