#pragma once
// The activity column's harbour war icon of the participation phase; a click sends "war/participate_data", which opens the war scene
// (counted on WarPhaseActivity's rule, publishing "warParticipateGameCDUpdate").
// Layout: GameUI.xml "warParticipateActivity" (activity, titleText).
#include "game/module/gameUI/worldActivity/war/WarPhaseActivity.h"

namespace game::module::gameUI::worldActivity::war {

class WarParticipateActivity : public WarPhaseActivity {
    RT_CLASS(WarParticipateActivity, WarPhaseActivity)
public:
    static inline double TIME_LEFT = 0;
    static constexpr const char16_t* KEY = u"warParticipateWorldGame";
    static constexpr const char16_t* CD_UPDATE = u"warParticipateGameCDUpdate";

    WarParticipateActivity();

protected:
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::worldActivity::war
