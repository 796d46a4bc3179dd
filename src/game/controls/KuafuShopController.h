#pragma once
// The front controller of the champion window's channel Constants::MN_KUAFUSHOP: the contest's
// shop points, exchange, glory history and guess history requests. The champion window creates
// it when it initialises.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class KuafuShopController : public mvc::control::FrontController {
    RT_CLASS(KuafuShopController, mvc::control::FrontController)
public:
    KuafuShopController();
};

}  // namespace game::controls
