#pragma once
// The parts of a harbour map that the home harbour's layout (MainHarbor.xml) names: the world
// map's picture (its `worldMap` view) and a harbour's marker (its `harborPoint` view), whose text
// child `postName` shows the harbour's name. The sea chart's markers, the automatic trade's route
// map and the discovery scene are drawn with them.
//
//   _display = world::worldMapView();                 // the map the markers lie on
//   auto marker = world::harborPointView();
//   world::showName(*world::postName(*marker), harbor->title);
//
// A map places its markers at the navigation manager's points; a harbour it has no point for
// gets no marker, and is logged once per map (UnplacedHarbours).
#include <cstdint>
#include <unordered_set>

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
// Shows a harbour's title in a marker's name field, made visible: whatever title a reply gave
// (a number already reads as its text); none gives an empty name.
void showName(rt::TextField& name, const rt::String& title);

// The harbours a map could not place as it would, each logged once for the map's life:
//   if (!point) { _unplaced.note(this, u"no map point for the harbour", id); continue; }
class UnplacedHarbours {
public:
    // Logs what with the id, tagged with the map, the first time the id comes.
    void note(const rt::Object* map, const char16_t* what, std::uint32_t id);

private:
    std::unordered_set<std::uint32_t> _logged;
};

}  // namespace game::module::world
