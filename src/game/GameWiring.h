#pragma once
// The client's wiring: the one place that connects the built subsystems to each other. The
// client's start-up calls it before its first request, and so does any test that wants the
// whole client:
//
//   game::wireClient();
//
// It installs the real function in every slot (rt/Slot.h) of NetNeighbours, ModelNeighbours
// and UpdateCommand::neighbours() whose target is built, and registers the front controllers
// (MainController: every reply's common state reaches the models). The slots it leaves empty
// are those declared as waiting for a subsystem; a subsystem that lands installs its slots
// here and drops the waiting marker, and a new front controller is registered here too.
//
// Calling it again is harmless: the slots get the same functions again and the controllers
// are registered once per registry lifetime (after a reset they are registered anew).
namespace game {

void wireClient();

}  // namespace game
