#pragma once
// The front controller of the mailbox module, on the channel Constants::MN_INFORMATION. Made at
// the game initialisation (registered by the client's wiring, game/GameWiring.h), so the
// mailbox's requests work before its window first opens. The mailbox's commands register here
// as they are built; so far the guild mail.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class InformationController : public mvc::control::FrontController {
    RT_CLASS(InformationController, mvc::control::FrontController)
public:
    InformationController();
    ~InformationController() override;
};

}  // namespace game::controls
