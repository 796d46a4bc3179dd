#pragma once
// The sailing cool-down. LEFT_TIME is what the sailing screens pass to the cool-down check.
#include "game/module/gameUI/cdList/CDWidget.h"

namespace game::module::gameUI::cdList {

class NavigateCD : public CDWidget {
    RT_CLASS(NavigateCD, CDWidget)
public:
    NavigateCD();
    static std::int32_t& LEFT_TIME() { return leftTimeOf<NavigateCD>(); }

protected:
    std::int32_t* leftTimeSlot() override { return &LEFT_TIME(); }
    void openWindow() override;
};

}  // namespace game::module::gameUI::cdList
