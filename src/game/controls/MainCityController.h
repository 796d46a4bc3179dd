#pragma once
// The front controller of the main city's channel (Constants::MN_MAIN_CITY). It registers no
// command; the main city makes it once when it is built.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class MainCityController : public mvc::control::FrontController {
    RT_CLASS(MainCityController, mvc::control::FrontController)
public:
    MainCityController();
};

}  // namespace game::controls
