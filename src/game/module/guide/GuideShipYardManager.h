#pragma once
// The new-player guide's steps in the shipyard. So far it keeps the guide task of the last
// purchase it was told of and counts the pay panels it was asked to point at; the steps come with the tasks and guide.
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

    // Whether these steps have taken the guide's step (the guide manager's chain); never yet.
    bool isGotoGuideShipYardManager() const { return false; }

    // Marks the guide's enhancement step done when taskID was its enhancement task.
    void checkTask(std::int32_t taskID) {
        _checkedTask = taskID;
        ++_checkTaskCalls;
    }
    // Points at the pay panel's confirm button when the guide is at the purchase step.
    void guideShipBuyConfirmPanel() { ++_buyConfirmPanelCalls; }
    std::int32_t checkedTask() const { return _checkedTask; }
    std::int32_t buyConfirmPanelCalls() const { return _buyConfirmPanelCalls; }
    std::int32_t checkTaskCalls() const { return _checkTaskCalls; }

private:
    std::int32_t _checkedTask = 0;
    std::int32_t _checkTaskCalls = 0;
    std::int32_t _buyConfirmPanelCalls = 0;
};

}  // namespace game::module::guide
