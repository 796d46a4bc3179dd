#pragma once
// The run's harvest, opened in the button bar with the run's total reward; the bar's children stop
// taking the mouse meanwhile. Continue (continueBtn) closes it and gives them the mouse again; quit
// (quitBtn, "201411") closes it, shows where a chest was hidden (the scene's
// GetRandomUnchartedItem) unless a treasure reward is pending, and sends GetUnchartedExitEvent on
// the uncharted channel 3 seconds later (at once with a treasure pending). Closing the panel
// drops a pending leave. The reward's lines come with the panel's feature.
#include "rt/Connections.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"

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

class UnchartedHarvestPanel : public rt::Sprite {
    RT_CLASS(UnchartedHarvestPanel, rt::Sprite)
public:
    static constexpr double EXIT_DELAY = 3000;

    UnchartedHarvestPanel();
    ~UnchartedHarvestPanel() override;

    void open(rt::DisplayObjectContainer& container, const rt::Ref<vo::common::ResultVO>& total);
    void close();
    const rt::Ref<vo::common::ResultVO>& total() const { return _total; }
    bool exitPending() const { return _exit != 0; }

    rt::Ref<components::Button> continueBtn, quitBtn;

private:
    void onContinue(rt::MouseEvent& e);
    void onQuit(rt::MouseEvent& e);
    void sendExit();

    rt::Ref<vo::common::ResultVO> _total;
    rt::Timers::Id _exit = 0;
    rt::Timers _timers;
    rt::Connections _listeners;
};

}  // namespace game::module::uncharted
