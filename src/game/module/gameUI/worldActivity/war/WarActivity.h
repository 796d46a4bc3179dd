#pragma once
// The activity column's harbour war icon of the war phase; a click sends "war/watch" with war id 0 (the running war's battles)
// (counted on WarPhaseActivity's rule, publishing "warGameCDUpdate").
// Layout: GameUI.xml "warActivity" (activity, titleText).
#include "game/module/gameUI/worldActivity/war/WarPhaseActivity.h"

namespace game::module::gameUI::worldActivity::war {

class WarActivity : public WarPhaseActivity {
    RT_CLASS(WarActivity, WarPhaseActivity)
public:
    static inline double TIME_LEFT = 0;
    static constexpr const char16_t* KEY = u"warWorldGame";
    static constexpr const char16_t* CD_UPDATE = u"warGameCDUpdate";

    WarActivity();

protected:
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::worldActivity::war
