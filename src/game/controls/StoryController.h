#pragma once
// The front controller of the story scene, on Constants::MN_STORY: the attack, the raider battle, the raider list and the quick attack. Made at the game initialisation (game/GameWiring.h), so a request sent before the scene exists still reaches its command.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class StoryController : public mvc::control::FrontController {
    RT_CLASS(StoryController, mvc::control::FrontController)
public:
    StoryController();
};

}  // namespace game::controls
