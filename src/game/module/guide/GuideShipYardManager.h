#pragma once
// The new-player guide's steps in the shipyard: the market's buy button once a ship is selected
// ("040270"), the refit tab's first cabin for the selected ship ("040276"), the construction
// tab's next stuff ("040268", horizontal). A purchase made during the enhancement task (265)
// with the guide on is remembered in the player's store (module "doubleGuide", key
// "task_id265"); from then on that task's step is the fleet's enhancement tab, wherever the
// player is. The building tab reports a confirmed purchase (guideShipBuyConfirmPanel), which
// hides the arrow on the buy button.
#include <cstdint>

#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideShipYardManager : public rt::Object, public rt::Singleton<GuideShipYardManager>,
                             protected GuideSteps {
    RT_CLASS(GuideShipYardManager, rt::Object)
public:
    explicit GuideShipYardManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the shipyard's step (or, after the enhancement purchase, the fleet's) is the
    // guide's step.
    bool isGotoGuideShipYardManager();

    // A purchase succeeded that was sent during guide task taskID: the enhancement task's
    // purchase is remembered while the guide has a target.
    void checkTask(std::int32_t taskID);
    // The remembered enhancement purchase (absent reads false) and its write.
    static bool read();
    static void write(bool flag);
    // The player confirmed a purchase in the building tab.
    void guideShipBuyConfirmPanel();

    std::int32_t checkedTask() const { return _checkedTask; }
    std::int32_t buyConfirmPanelCalls() const { return _buyConfirmPanelCalls; }
    std::int32_t checkTaskCalls() const { return _checkTaskCalls; }

private:
    std::int32_t _checkedTask = 0;
    std::int32_t _checkTaskCalls = 0;
    std::int32_t _buyConfirmPanelCalls = 0;
};

}  // namespace game::module::guide
