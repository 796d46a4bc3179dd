/*
 * Ties this controller to its channel's dispatcher and does nothing more, so no event is mapped to
 * a command here.
 */
#include "game/controls/MainCityController.h"

#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(MainCityController, "game.controls.MainCityController") {}

MainCityController::MainCityController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_MAIN_CITY);
}

}  // namespace game::controls
