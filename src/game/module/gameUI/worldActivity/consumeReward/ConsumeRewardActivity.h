#pragma once
// The activity column's icon of the consume-reward activity: the shop icon's family (see
// ShopActivity) with its own picture ("CONSUME", its own size), the text "30001591" as tip, a
// count toward a deadline on the monotonic clock and a click into the assistant's calendar.
//
// Layout: GameUI.xml "consumeRewardActivity" (activity, titleText).
#include "game/module/gameUI/worldActivity/shop/ShopActivity.h"

namespace game::module::gameUI::worldActivity::consumeReward {

class ConsumeRewardActivity : public shop::ShopActivity {
    RT_CLASS(ConsumeRewardActivity, shop::ShopActivity)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"consumeRewardActivity";

    ConsumeRewardActivity();

protected:
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;
    rt::String tipOf(const vo::main::WorldGameVO& game) const override;
    double tickTimeLeft() override { return deadlineLeft(); }
    void arrived(double ms) override { startDeadline(ms); }
};

}  // namespace game::module::gameUI::worldActivity::consumeReward
