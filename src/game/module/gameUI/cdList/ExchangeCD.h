#pragma once
// The exchange cool-down with its tokens: its running time is always a link, it announces its
// seconds
// ("exchangeCDUpdate") on every tick, and its clear button stays hidden (it has no clear action).
#include "game/module/gameUI/cdList/TokenCDWidget.h"

namespace game::module::gameUI::cdList {

class ExchangeCD : public TokenCDWidget {
    RT_CLASS(ExchangeCD, TokenCDWidget)
public:
    ExchangeCD();
    static std::int32_t& LEFT_TIME() { return leftTimeOf<ExchangeCD>(); }

protected:
    std::int32_t* leftTimeSlot() override { return &LEFT_TIME(); }
    void openWindow() override;
    bool opensAlways() const override { return true; }
    void onTick() override;
    void drawLine() override;
};

}  // namespace game::module::gameUI::cdList
