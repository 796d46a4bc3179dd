#pragma once
// The world map of the sea chart, one for the run (an rt::Singleton): the sea chart makes it
// (getInstance), the rest of the game asks for it with existing() (null before). So far its zoom: isZoomIn (the sea chart shows its
// zoomed-in view; false at first), zoomIn and zoomOut (time: the animation's length), each
// recorded in calls() ("zoomIn:1"); the animation comes with the sea chart, so a zoom is done at
// once, and a zoom in then re-arms the wheel zoom (Common::ui()).
#include <string>
#include <vector>

#include "rt/Singleton.h"
#include "rt/Sprite.h"

namespace game::module::world {

class WorldManager : public rt::Sprite, public rt::Singleton<WorldManager> {
    RT_CLASS(WorldManager, rt::Sprite)
public:
    explicit WorldManager(Token) {}

    bool isZoomIn() const { return _isZoomIn; }
    void zoomIn(double time);
    void zoomOut(double time);

    const std::vector<std::string>& calls() const { return _calls; }

private:
    bool _isZoomIn = false;
    std::vector<std::string> _calls;
};

}  // namespace game::module::world
