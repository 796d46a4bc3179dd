#pragma once
// The front controller of the harbour war scene, on the channel Constants::MN_WAR: the five scene
// requests (participate, change target, dispatch, upgrade buff, quit). The war scene creates it
// when it is first built, so these requests are handled only once the scene has been opened.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class WarController : public mvc::control::FrontController {
    RT_CLASS(WarController, mvc::control::FrontController)
public:
    WarController();
};

}  // namespace game::controls
