#pragma once
// The front controller of the assistant, on the channel Constants::MN_ASSISTENT: the day's tasks,
// the calendar, the chests, the redeems, the online and invitation rewards, and the gift pack
// list. Made once at the game initialisation (game/GameWiring.h), so the requests of the notices
// and the contest panel are served before the assistant window exists; the window makes none.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class AssistentController : public mvc::control::FrontController {
    RT_CLASS(AssistentController, mvc::control::FrontController)
public:
    AssistentController();
};

}  // namespace game::controls
