#include "game/controls/InformationController.h"

#include "game/commands/guild/GuildSendMailsCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(InformationController, "game.controls.InformationController") {}

InformationController::InformationController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_INFORMATION);
    // The guild mail, which the mail writing panel sends to the whole guild.
    addCommand<commands::guild::GuildSendMailsCommand>(events::guild::GuildSendMailsEvent::EVENT_ID);
}

InformationController::~InformationController() = default;

}  // namespace game::controls
