#pragma once
// The front controller of the home harbour's channel (Constants::MN_MAIN_HARBOR). It registers no
// command; the home harbour screen makes it once when it is built.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class MainHarborController : public mvc::control::FrontController {
    RT_CLASS(MainHarborController, mvc::control::FrontController)
public:
    MainHarborController();
};

}  // namespace game::controls
