#pragma once
// The world map of the sea chart. getInstance answers the one world map once the sea chart has
// made it (instance()), null before. So far its zoom: isZoomIn (the sea chart shows its
// zoomed-in view; false at first), zoomIn and zoomOut (time: the animation's length), each
// recorded in calls() ("zoomIn:1"); the animation comes with the sea chart, so a zoom is done at
// once, and a zoom in then re-arms the wheel zoom (Common::ui()).
#include <string>
#include <vector>

#include "rt/Sprite.h"

namespace game::module::world {

class WorldManager : public rt::Sprite {
    RT_CLASS(WorldManager, rt::Sprite)
public:
    static rt::Ref<WorldManager> getInstance();
    // The one world map (null until made; fresh after every registry reset).
    static rt::Ref<WorldManager>& instance();

    bool isZoomIn() const { return _isZoomIn; }
    void zoomIn(double time);
    void zoomOut(double time);

    const std::vector<std::string>& calls() const { return _calls; }

private:
    bool _isZoomIn = false;
    std::vector<std::string> _calls;
};

}  // namespace game::module::world
