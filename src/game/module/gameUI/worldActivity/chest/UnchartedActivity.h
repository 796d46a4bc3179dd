#pragma once
// The activity column's icon of the uncharted-waters activity: counted down from its end (the
// icons' rule, no feature gate), its caption's first line the calendar entry's title, its tip the
// title, ":" and the text "2700045". A click asks for the activity's entry record
// ("assistant/get_game_uncharted"); the reply opens the uncharted activity's panel.
//
// Layout: GameUI.xml "chestActivity" (activity, titleText), shared with the chest icon.
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::chest {

class UnchartedActivity : public activity::ActivityIcon {
    RT_CLASS(UnchartedActivity, activity::ActivityIcon)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"unchartedActivity";

    UnchartedActivity();

protected:
    double& timeLeftStore() override { return TIME_LEFT; }
    void runningTip(const vo::main::WorldGameVO& record) override;
    void mouseClickHandler(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::worldActivity::chest
