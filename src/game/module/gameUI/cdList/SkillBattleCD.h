#pragma once
// The battle-skill study cool-down (not in the HUD list); announces its seconds
// ("skillBattleCDUpdate"), its tip prices
// by the study rule.
#include "game/module/gameUI/cdList/CDWidget.h"

namespace game::module::gameUI::cdList {

class SkillBattleCD : public CDWidget {
    RT_CLASS(SkillBattleCD, CDWidget)
public:
    SkillBattleCD();
    void update(const rt::Value& value) override;
    // Ends the count by hand: 0 announced, one tick run, the text emptied.
    void clearData();

protected:
    void openWindow() override;
    void onTick() override;
};

}  // namespace game::module::gameUI::cdList
