#pragma once
// The activity column's icon of the factor event (the operation events' rule: counted down from its
// end, its introduction as tip, a click opens the assistant's calendar at its category).
// Shown beside the four other operation events; its caption's first line is its calendar
// entry's title.
// Layout: GameUI.xml "factor" (activity, titleText).
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::operate {

class FactorActivity : public activity::ActivityIcon {
    RT_CLASS(FactorActivity, activity::ActivityIcon)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"factorActivity";

    FactorActivity();

protected:
    double& timeLeftStore() override { return TIME_LEFT; }
    std::uint32_t feature() const override;
};

}  // namespace game::module::gameUI::worldActivity::operate
