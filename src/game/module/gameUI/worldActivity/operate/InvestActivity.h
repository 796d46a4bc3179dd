#pragma once
// The activity column's icon of the investment event (the operation events' rule: counted down from its
// end, its introduction as tip, a click opens the assistant's calendar at its category).
// Shown only while it has the most time left of the four operation events (a tie shows
// each tied one); its caption's first line is the common operation text.
// Layout: GameUI.xml "invest" (activity, titleText).
#include "game/module/gameUI/worldActivity/operate/OperateActivity.h"

namespace game::module::gameUI::worldActivity::operate {

class InvestActivity : public OperateActivity {
    RT_CLASS(InvestActivity, OperateActivity)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"investActivity";

    InvestActivity();

protected:
    double& timeLeftStore() override { return TIME_LEFT; }
};

}  // namespace game::module::gameUI::worldActivity::operate
