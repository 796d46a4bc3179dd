#pragma once
// The front controller of the skills window, on the channel Constants::MN_SKILLS: the category
// load and the study. The skills window makes it when it is built, so no skills request is
// served before the window first opens.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class SkillsController : public mvc::control::FrontController {
    RT_CLASS(SkillsController, mvc::control::FrontController)
public:
    SkillsController();
};

}  // namespace game::controls
