#pragma once
// The client's wiring: registers the front controllers (MainController: every reply's common
// state reaches the models; InformationController). The client's start-up calls it before its
// first request, and so does any test that wants the whole client:
//
//   game::wireClient();
//
// Subsystems call each other directly (a lower layer through the small header of free
// functions of the feature it reaches, as game/module/gameUI/IGameUI.h). A new front
// controller is registered here.
//
// Calling it again is harmless: the controllers are registered once per registry lifetime
// (after a reset they are registered anew).
namespace game {

void wireClient();

}  // namespace game
