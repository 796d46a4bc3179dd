#pragma once
// The activity column's icon of the carrier activity (one harbour, a capacity of which a share is
// left): the calendar entry's title, the share left in per cent cut after the first decimal
// (green from a tenth on, red below; a capacity of 0 shows 0, red) and the time left. Every hide
// lays the column out. A click opens the assistant's weekly tab at the carrier, then, while the
// activity runs, the exchange in its harbour or the way there.
//
// Layout: GameUI.xml "carrier" (activity, titleText).
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::carrier {

class CarrierActivity : public activity::ActivityIcon {
    RT_CLASS(CarrierActivity, activity::ActivityIcon)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"carrierActivity";

    CarrierActivity();

    void show() override;
    void hide() override;
    void onWorldGameChange(const rt::Value& value) override;
    void onTimer(rt::TimerEvent& e) override;

    // The share left of capacity in per cent, cut after the first decimal ("15", "33.3"; "0"
    // for a capacity of 0).
    static rt::String share(std::int32_t left, std::uint32_t capacity);

protected:
    void started() override;
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::worldActivity::carrier
