#pragma once
// The front controller of the exchange window, on the channel Constants::MN_EXCHANGE: the
// exchange's requests and the shop's get and refresh. The exchange window creates it; the market
// trends and the shop's requests also run on "main" (MainController), so the shop works without
// the window.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class ExchangeController : public mvc::control::FrontController {
    RT_CLASS(ExchangeController, mvc::control::FrontController)
public:
    ExchangeController();
};

}  // namespace game::controls
