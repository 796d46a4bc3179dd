#pragma once
// The corsair front controller, on the channel Constants::MN_CORSAIR: the attack, data,
// plunder and buff-upgrade requests. The corsair scene makes it once, when the scene is built,
// so no corsair request is served before the scene first opens.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class CorsairController : public mvc::control::FrontController {
    RT_CLASS(CorsairController, mvc::control::FrontController)
public:
    CorsairController();
};

}  // namespace game::controls
