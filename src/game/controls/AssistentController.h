#pragma once
// The front controller of the assistant, on the channel Constants::MN_ASSISTENT. Made at the
// game initialisation (game/GameWiring.h); so far it answers the gift pack list.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class AssistentController : public mvc::control::FrontController {
    RT_CLASS(AssistentController, mvc::control::FrontController)
public:
    AssistentController();
    ~AssistentController() override;
};

}  // namespace game::controls
