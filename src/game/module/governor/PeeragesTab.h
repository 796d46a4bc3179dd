#pragma once
// The governor window's peerages tab. So far an empty tab; the duty report button's point
// answers null until the button comes.
#include <cstddef>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::governor {

class PeeragesTab : public display::GameSprite {
    RT_CLASS(PeeragesTab, display::GameSprite)
public:
    PeeragesTab();
    ~PeeragesTab() override;

    // The guide's duty report button point: null while there is no button.
    rt::Ref<rt::Point> getReportBtnPoint() { return nullptr; }
};

}  // namespace game::module::governor
