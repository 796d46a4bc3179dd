#pragma once
// The arena's rank reward information: five lines (the first the layout's own text, then
// "2900214" to "2900211") and a cancel button that closes the panel as its close button does.
// One panel for the run, opened from the arena tab's best-rank label, centred when made and
// brought back to the view-3 layer by every showPanel. Layout: GameUI.xml "arankRewardInfoPanel"
// (leve1..leve5, cancelBtn).
//
//   RankRewardInfoPanel::showPanel();
#include "game/module/InfoLinesPanel.h"

namespace game::module::arena {

class RankRewardInfoPanel : public InfoLinesPanel, public rt::Singleton<RankRewardInfoPanel> {
    RT_CLASS(RankRewardInfoPanel, InfoLinesPanel)
public:
    static void showPanel(const rt::Value& value = rt::null);
    explicit RankRewardInfoPanel(Token);
    void onCreated(Token);
};

}  // namespace game::module::arena
