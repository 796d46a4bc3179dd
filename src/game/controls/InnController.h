#pragma once
// The front controller of the inn, on the channel Constants::MN_INN: the
// sailor, partner, bar girl and gamble requests. The inn window makes it when
// it is first built, so no inn request is served before the window first opens.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class InnController : public mvc::control::FrontController {
    RT_CLASS(InnController, mvc::control::FrontController)
public:
    InnController();
};

}  // namespace game::controls
