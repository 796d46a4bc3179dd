#pragma once
// The uncharted scene's button bar: the quit button (quitExploreBtn, "201411") and the sea's best
// chest reward (setChestResult). Quitting (QuitExploreHandle, also the buy-token dialog's cancel)
// opens the harvest panel in the bar with the run's gathered rewards; quits() counts the quits.
// The bar's chest view and fleet button come with their feature.
//
// build() (once, from the scene's making) makes the button and ties its click.
#include <cstddef>

#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class Button;
}
namespace game::vo::common {
class ResultVO;
}

namespace game::module::uncharted {

class UnchartedHarvestPanel;

class UnchartedBtnScene : public rt::Sprite {
    RT_CLASS(UnchartedBtnScene, rt::Sprite)
public:
    UnchartedBtnScene();
    ~UnchartedBtnScene() override;
    void build();

    rt::Ref<components::Button> quitExploreBtn;
    void setChestResult(const rt::Ref<vo::common::ResultVO>& result);
    const rt::Ref<vo::common::ResultVO>& chestResult() const { return _chestResult; }

    // Leaves the exploration: the harvest panel with the run's total reward.
    void QuitExploreHandle(rt::MouseEvent* e = nullptr);
    std::size_t quits() const { return _quits; }
    const rt::Ref<UnchartedHarvestPanel>& harvestPanel() const { return _harvest; }

private:
    void onQuitClick(rt::MouseEvent& e);

    std::size_t _quits = 0;
    rt::Ref<vo::common::ResultVO> _chestResult;
    rt::Ref<UnchartedHarvestPanel> _harvest;
    rt::Connections _listeners;
};

}  // namespace game::module::uncharted
