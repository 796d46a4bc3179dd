#pragma once
// The fleet window's captain tab. So far the guide's point (the origin) and a record of the calls; the tab comes with the captains.
#include <string>
#include <vector>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::fleet::captain {

class CaptainTab : public display::GameSprite {
    RT_CLASS(CaptainTab, display::GameSprite)
public:
    CaptainTab();
    ~CaptainTab() override;

    rt::Ref<rt::Point> getFirstCaptainPoint();
    // What the window forwarded, in order ("name(argument)").
    std::vector<std::string> calls;
};

}  // namespace game::module::fleet::captain
