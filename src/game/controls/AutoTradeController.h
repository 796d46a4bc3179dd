#pragma once
// The front controller of the automatic trade routes on Constants::MN_AUTOTRADE: the seven route
// requests. The route map module makes it once, when it is first made (AutoTrade::init).
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class AutoTradeController : public mvc::control::FrontController {
    RT_CLASS(AutoTradeController, mvc::control::FrontController)
public:
    AutoTradeController();
};

}  // namespace game::controls
