#pragma once
// The sea chart's opener row lives in NavigateOpener.cpp; its ship movie is queued by the story
// scene's opener too.
#include "game/common/UIManager.h"

namespace game::module::navigate {

// "navigateShip": the sea chart's ship movie, captioned with its own name, as a swf.
common::UIManager::OpenerLibrary navigateShipLibrary();

}  // namespace game::module::navigate
