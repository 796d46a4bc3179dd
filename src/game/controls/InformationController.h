#pragma once
// The front controller of the mailbox module, on the channel Constants::MN_INFORMATION. Made at
// the game initialisation (registered by the client's wiring, game/GameWiring.h), so the
// mailbox's requests work before its window first opens. The mail, report, friend and blacklist
// requests and the guild mail register here; the mail and report reading and the friend
// invitation are the main controller's (on "main"), so on this channel nothing answers them.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class InformationController : public mvc::control::FrontController {
    RT_CLASS(InformationController, mvc::control::FrontController)
public:
    InformationController();
};

}  // namespace game::controls
