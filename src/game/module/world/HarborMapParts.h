#pragma once
// The parts of a harbour map that the home harbour's layout (MainHarbor.xml) names: the world
// map's picture (its `worldMap` view) and a harbour's marker (its `harborPoint` view), whose text
// child `postName` shows the harbour's name. The sea chart's markers, the automatic trade's route
// map and the discovery scene are drawn with them.
//
//   _display = world::worldMapView();                 // the map the markers lie on
//   auto marker = world::harborPointView();
//   world::postName(*marker)->setText(harbor->title);
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::module::world {

// An instance of the class the layout's worldMap names; an empty Sprite when none can be made.
rt::Ref<rt::Sprite> worldMapView();
// An instance of the class the layout's harborPoint names (an empty clip when none can be made),
// holding its name field: the art's `postName`, or a new one where the art has none.
rt::Ref<rt::MovieClip> harborPointView();
// The name field of a marker harborPointView made.
rt::Ref<rt::TextField> postName(const rt::MovieClip& point);

}  // namespace game::module::world
