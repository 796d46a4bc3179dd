#pragma once
// The peerage report cool-down (not in the HUD list).
#include "game/module/gameUI/cdList/CDWidget.h"

namespace game::module::gameUI::cdList {

class ReportCD : public CDWidget {
    RT_CLASS(ReportCD, CDWidget)
public:
    ReportCD();
    static std::int32_t& LEFT_TIME() { return leftTimeOf<ReportCD>(); }

protected:
    std::int32_t* leftTimeSlot() override { return &LEFT_TIME(); }
    void openWindow() override;
};

}  // namespace game::module::gameUI::cdList
