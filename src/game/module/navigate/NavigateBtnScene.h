#pragma once
// The sea chart's region switch (the Mediterranean, the North Sea, Africa). Its class-level
// region_id names the sea region whose harbours the chart shows (0 until a harbour list is first
// requested; fresh after every registry reset). initHandler sets the switch for the shown region
// and tells the chart (its initZoomBtn); show and hide follow the chart. So far the switch has
// no links of its own; they come with the sailing feature.
#include <cstdint>

#include "rt/Sprite.h"

namespace game::module::navigate {

class NavigateBtnScene : public rt::Sprite {
    RT_CLASS(NavigateBtnScene, rt::Sprite)
public:
    NavigateBtnScene();

    static std::uint32_t& region_id();

    void initHandler();
    void show();
    void hide();
};

}  // namespace game::module::navigate
