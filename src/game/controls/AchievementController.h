#pragma once
// The front controller of the achievements window's channel (Constants::MN_ACHIEVEMENT): the
// category list, the rank and the title requests. The window makes it once, when it is built;
// before that the channel's events reach nothing.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class AchievementController : public mvc::control::FrontController {
    RT_CLASS(AchievementController, mvc::control::FrontController)
public:
    AchievementController();
};

}  // namespace game::controls
