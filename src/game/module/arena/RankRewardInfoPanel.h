#pragma once
// The arena's rank reward information: five lines (the first the layout's own text, then
// "2900214" to "2900211") and a cancel button that closes the panel as its close button does.
// One panel for the run, opened from the arena tab's best-rank label, centred when made and
// brought back to the view-3 layer by every showPanel. Layout: GameUI.xml "arankRewardInfoPanel"
// (leve1..leve5, cancelBtn).
//
//   RankRewardInfoPanel::showPanel();
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::arena {

class RankRewardInfoPanel : public SinglePanel1, public rt::Singleton<RankRewardInfoPanel> {
    RT_CLASS(RankRewardInfoPanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);
    explicit RankRewardInfoPanel(Token);
    void onCreated(Token);

    rt::Ref<components::Button> cancelBtn;
    rt::Ref<display::GameTextField> leve1, leve2, leve3, leve4, leve5;

protected:
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void cancelBtnClick(rt::MouseEvent& e);
    rt::Connections _clickListeners;  // the last member: it goes first
};

}  // namespace game::module::arena
