#pragma once
// The uncharted scene's button bar: the sea's chest picture (chestView, kept on top of the bar;
// hovering it glows it and lists what the chest can give, UnchartedChestToolTip with the chest
// maximum handed over by setChestResult), the fleet button (fleetGroupBtn: the fleet window) and
// the quit button (quitExploreBtn, "201411"). Quitting (QuitExploreHandle, also the scene's own
// call when no move token is left) opens the harvest panel with the run's gathered rewards;
// quits() counts the quits.
//
// build() (once, from the scene's making) makes the parts from the layout and ties their mouse.
// Layout: Uncharted.xml "Uncharted" > "btnScence": display objects (chestView), texts, static
// texts and buttons (fleetGroupBtn, quitExploreBtn); a part the layout lacks is made plain.
#include <cstddef>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::uncharted {

class UnchartedHarvestPanel;

class UnchartedBtnScene : public rt::Sprite {
    RT_CLASS(UnchartedBtnScene, rt::Sprite)
public:
    UnchartedBtnScene();
    void build();

    rt::Ref<rt::DisplayObject> chestView;
    rt::Ref<components::Button> fleetGroupBtn, quitExploreBtn;
    void setChestResult(const rt::Ref<vo::common::ResultVO>& result);
    const rt::Ref<vo::common::ResultVO>& chestResult() const { return _chestResult; }

    // Leaves the exploration: the harvest panel with the run's total reward.
    void QuitExploreHandle(rt::MouseEvent* e = nullptr);
    std::size_t quits() const { return _quits; }
    // The harvest panel once a quit has made it (it lives for the run).
    static rt::Ref<UnchartedHarvestPanel> harvestPanel();

private:
    void onQuitClick(rt::MouseEvent& e);
    void chestViewMouseOver(rt::MouseEvent& e);
    void chestViewMouseOut(rt::MouseEvent& e);
    void FleetGroupHandle(rt::MouseEvent& e);

    std::size_t _quits = 0;
    rt::Ref<vo::common::ResultVO> _chestResult;
    rt::Connections _listeners;
};

}  // namespace game::module::uncharted
