#pragma once
// Picture loaders as a finished load leaves them, without a server: each shows a picture of its
// box (the size it was made with) at full alpha, so a tap on it lands on the picture as a
// player's tap on a loaded picture does. No COMPLETE is dispatched: a test of what a load sets
// off serves the picture (HttpTestServer and solidPng).
//
//   testsupport::showPictures(*view->leftPartnerSp);   // every partner head shows its picture
#include <cstdint>

#include "rt/Forward.h"

namespace game::components {
class GameLoader;
}

namespace testsupport {

// The loader shows a width × height picture (0: the loader's own box size).
void showPicture(game::components::GameLoader& loader, std::int32_t width = 0, std::int32_t height = 0);
// Every loader in root's subtree with a box size shows a picture of that size; returns how many.
int showPictures(rt::DisplayObject& root);

}  // namespace testsupport
