#pragma once
// The governor window's harbour arena tab. So far an empty tab; the fight button's point
// answers null until the ladder comes.
#include <cstddef>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::governor {

class HarborArenaTab : public display::GameSprite {
    RT_CLASS(HarborArenaTab, display::GameSprite)
public:
    HarborArenaTab();
    ~HarborArenaTab() override;

    // The guide's fight button point: null while there is no button.
    rt::Ref<rt::Point> getFightBtnPoint() { return nullptr; }
};

}  // namespace game::module::governor
