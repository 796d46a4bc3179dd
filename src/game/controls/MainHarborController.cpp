/*
 * Attaches the controller to the dispatcher of its own channel and leaves it without a single
 * event to command pair.
 */
#include "game/controls/MainHarborController.h"

#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(MainHarborController, "game.controls.MainHarborController") {}

MainHarborController::MainHarborController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_MAIN_HARBOR);
}

}  // namespace game::controls
