#include "game/controls/InformationController.h"

#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(InformationController, "game.controls.InformationController") {}

InformationController::InformationController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_INFORMATION);
}

InformationController::~InformationController() = default;

}  // namespace game::controls
