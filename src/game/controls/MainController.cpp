#include "game/controls/MainController.h"

#include "game/commands/common/UpdateCommand.h"
#include "game/common/Constants.h"
#include "game/events/common/UpdateEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(MainController, "game.controls.MainController") {}

MainController::MainController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN);
    addCommand<commands::common::UpdateCommand>(events::common::UpdateEvent::EVENT_ID, false);
}
MainController::~MainController() = default;

}  // namespace game::controls
