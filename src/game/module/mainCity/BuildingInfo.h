#pragma once
// The main city's building layer: the buildings of the layout's buildingInfo nodes, the
// firecracker (shown while the current harbour celebrates), the night sky that holds the
// fireworks a click on the firecracker sets off, and the ornament at its place for the
// harbour's building style.
//
//   auto layer = rt::make<BuildingInfo>();   // reads the layout; builds nothing visible
//   layer->review();                          // builds the layer for the current harbour
//
// A click on the firecracker shows the night sky with one more firework ("fireFlower" at
// (600, 100)), sends "harbor/celebrate" (HarborCelebrateEvent on "main") and runs the text
// "041227" along the HUD's moving line; a click on the sky takes one firework away and hides it.
// The layer keeps one binding of the firecracker to the main model's harbour (each review
// releases the last before it binds again); the stage-resize listener and the binding go with it.
#include <cstdint>

#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::mainCity {

class BuildingInfo : public display::GameSprite {
    RT_CLASS(BuildingInfo, display::GameSprite)
public:
    BuildingInfo();

    void review();
    // The stage position of the building's marker point; null without that building.
    rt::Ref<rt::Point> getBuildingPointById(std::uint32_t id) const;

    const rt::Ref<rt::MovieClip>& firecracker() const { return _firecracker; }
    const rt::Ref<rt::MovieClip>& nightbg() const { return _nightbg; }
    const rt::Ref<rt::DisplayObject>& ornament() const { return _ornament; }

private:
    void initPositionResize(rt::Event* e = nullptr);
    void addBuilding();
    void harborDataChange(const rt::Value& value);
    void overMovie(rt::MouseEvent& e);
    void doFire(rt::MouseEvent& e);
    void addOrnament();

    rt::Ref<rt::XMLList> _xl;
    rt::Ref<rt::MovieClip> _firecracker;
    rt::Ref<rt::MovieClip> _nightbg;
    rt::Ref<rt::DisplayObject> _ornament;
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::mainCity
