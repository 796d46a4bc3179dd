#pragma once
// The discovery voyage cool-down with its tokens. LEFT_TIME is read before a discovery voyage sets
// sail.
#include "game/module/gameUI/cdList/TokenCDWidget.h"

namespace game::module::gameUI::cdList {

class DiscoverCD : public TokenCDWidget {
    RT_CLASS(DiscoverCD, TokenCDWidget)
public:
    DiscoverCD();
    static std::int32_t& LEFT_TIME() { return leftTimeOf<DiscoverCD>(); }

protected:
    std::int32_t* leftTimeSlot() override { return &LEFT_TIME(); }
    void openWindow() override;
};

}  // namespace game::module::gameUI::cdList
