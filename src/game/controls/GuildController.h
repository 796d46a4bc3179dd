#pragma once
// The front controller of the guild, on the channel Constants::MN_GUILD: the guild window's
// requests. Made at the game initialisation (game/GameWiring.h), so that an event dispatched
// before the window exists (the task guide's creation link, the chat) reaches its command.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class GuildController : public mvc::control::FrontController {
    RT_CLASS(GuildController, mvc::control::FrontController)
public:
    GuildController();
};

}  // namespace game::controls
