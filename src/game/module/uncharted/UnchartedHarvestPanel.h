#pragma once
// The run's harvest, "201404" (355 x 286): everything gained in the run so far as a grid of icons
// (setData), the treasure note "201409" when a treasure cell was met (MainVO::isRewardTreasure),
// and two ways on. One panel for the run on the view-3 layer, opened by SetHarvestData from the
// button bar with the run's total reward; the bar's children take no pointer input meanwhile.
// Continue (continueBtn) closes it and gives them the pointer again; quit (quitBtn) closes it,
// shows where a chest was hidden (the scene's GetRandomUnchartedItem) unless a treasure was met,
// and sends GetUnchartedExitEvent on the uncharted channel 3 seconds later (at once after a
// treasure). Continuing, or the bar leaving the stage (the scene left), drops a pending leave.
//
// The grid (60 px steps from (0, 0) of _allView at (60, 50)): a resource change (sailors,
// supply, gold, coins, military, miracle points, reputation, score) is a background with its big
// icon and the amount under it; the next row starts when its x would pass 299 (five to a row).
// An item change (chest, equipment, fragment, map, props, design, stuff, blessing) is a Pic50
// cell with the item's tip; four to a row (the next row starts when the next x would pass 299).
// A change of another kind, or an item the static data lacks, is left out.
//
// Layout: Uncharted.xml "HarvestPanel": static texts, the buttons continueBtn and quitBtn, and
// harvestText and treasureText (property); the amount's place from GameUI.xml qqGiftItem/numtxt.
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Timers.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::uncharted {

class UnchartedHarvestPanel : public SinglePanel1, public rt::Singleton<UnchartedHarvestPanel> {
    RT_CLASS(UnchartedHarvestPanel, SinglePanel1)
public:
    using rt::Singleton<UnchartedHarvestPanel>::getInstance;
    using rt::Singleton<UnchartedHarvestPanel>::exists;
    using rt::Singleton<UnchartedHarvestPanel>::existing;
    static constexpr double EXIT_DELAY = 3000;  // ms
    static constexpr double STEP = 60;
    static constexpr double ROW_END = 299;

    explicit UnchartedHarvestPanel(Token);
    void onCreated(Token);

    // Fills the grid with the total (none: the grid stays as it was) and opens the panel over
    // the container, whose children rest until it closes.
    void SetHarvestData(const rt::Ref<vo::common::ResultVO>& resultVO, rt::DisplayObjectContainer& container);
    void setData(const rt::Ref<vo::common::ResultVO>& resultVO);
    void click_closeBtn(rt::MouseEvent* e = nullptr) override;
    void DelayQuitSubmit();

    const rt::Ref<vo::common::ResultVO>& total() const { return _total; }
    bool exitPending() const { return _exit != 0; }
    const rt::Ref<rt::Sprite>& allView() const { return _allView; }

    rt::Ref<components::Button> continueBtn, quitBtn;
    rt::Ref<display::GameTextField> harvestText, treasureText;

protected:
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void ContinueHandle(rt::MouseEvent& e);
    void QuitHandle(rt::MouseEvent& e);
    void itemMouseOver(rt::MouseEvent& e);
    void itemMouseOut(rt::MouseEvent& e);
    void onParentLeft(rt::Event& e);
    void cancelExit();
    void releaseParent();

    rt::Ref<vo::common::ResultVO> _total;
    rt::Ref<rt::Sprite> _allView;
    std::weak_ptr<rt::DisplayObjectContainer> _parent;
    rt::Timers::Id _exit = 0;
    rt::Timers _timers;
    rt::Connections _cells;      // the grid's icons
    rt::Connections _parentOn;   // the opener's removal from the stage
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::uncharted
