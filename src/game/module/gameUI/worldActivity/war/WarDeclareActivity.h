#pragma once
// The activity column's harbour war icon of the declaration phase; a click opens the war's description panel
// (counted on WarPhaseActivity's rule, publishing "warDeclareGameCDUpdate").
// Layout: GameUI.xml "warDeclareActivity" (activity, titleText).
#include "game/module/gameUI/worldActivity/war/WarPhaseActivity.h"

namespace game::module::gameUI::worldActivity::war {

class WarDeclareActivity : public WarPhaseActivity {
    RT_CLASS(WarDeclareActivity, WarPhaseActivity)
public:
    static inline double TIME_LEFT = 0;
    static constexpr const char16_t* KEY = u"warDeclareWorldGame";
    static constexpr const char16_t* CD_UPDATE = u"warDeclareGameCDUpdate";

    WarDeclareActivity();

protected:
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::worldActivity::war
