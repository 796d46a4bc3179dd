#pragma once
// The front controller of the tasks, on the channel Constants::MN_TASK. Made at the game
// initialisation (game/GameWiring.h), so task requests sent before the task window is first
// built reach their commands. The feed reward claim and give-up and the daily list fetch are
// the main controller's (on "main").
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class TaskController : public mvc::control::FrontController {
    RT_CLASS(TaskController, mvc::control::FrontController)
public:
    TaskController();
};

}  // namespace game::controls
