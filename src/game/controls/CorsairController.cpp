/*
 * Links the four corsair requests to their commands. Constructing the controller picks the
 * MN_CORSAIR dispatcher and binds each event id to the command class that answers it, with no
 * further setup call in the class.
 */
#include "game/controls/CorsairController.h"

#include "game/commands/corsair/CorsairAttackCommand.h"
#include "game/commands/corsair/CorsairGatDataCommand.h"
#include "game/commands/corsair/CorsairPlunderCommand.h"
#include "game/commands/corsair/CorsairUpGradeBuffCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(CorsairController, "game.controls.CorsairController") {}

CorsairController::CorsairController() {
    // Set ahead of the first addCommand call, since the pairs below are meant for this channel.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_CORSAIR);
    addCommand<commands::corsair::CorsairAttackCommand>(events::corsair::CorsairAttackEvent::EVENT_ID);
    addCommand<commands::corsair::CorsairGatDataCommand>(events::corsair::CorsairGatDataEvent::EVENT_ID);
    addCommand<commands::corsair::CorsairPlunderCommand>(events::corsair::CorsairPlunderEvent::EVENT_ID);
    addCommand<commands::corsair::CorsairUpGradeBuffCommand>(events::corsair::CorsairUpGradeBuffEvent::EVENT_ID);
}

}  // namespace game::controls
