#pragma once
// The front controller of the story list window, on Constants::MN_STORY_WINDOW: the story list states. Made at the game initialisation (game/GameWiring.h).
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class StoryWindowController : public mvc::control::FrontController {
    RT_CLASS(StoryWindowController, mvc::control::FrontController)
public:
    StoryWindowController();
};

}  // namespace game::controls
