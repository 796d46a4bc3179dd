#pragma once
// The front controller of the partners window, on the channel Constants::MN_PARTNERS: the list,
// the posts, the training, firing, the superman stage, potential and capacity. The partners
// window makes it when it is built, so none of these requests is served before the window first
// opens. The partner info, the dismissal and another player's posts are the main controller's.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class PartnersController : public mvc::control::FrontController {
    RT_CLASS(PartnersController, mvc::control::FrontController)
public:
    PartnersController();
};

}  // namespace game::controls
