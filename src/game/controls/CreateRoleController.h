#pragma once
// The front controller of the role creation module's channel (Constants::MN_CREATE_ROLE): the
// name check and the role creation. The role creation window makes it when it initialises.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class CreateRoleController : public mvc::control::FrontController {
    RT_CLASS(CreateRoleController, mvc::control::FrontController)
public:
    CreateRoleController();
};

}  // namespace game::controls
