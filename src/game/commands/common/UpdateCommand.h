#pragma once
// Applies the common state keys that any reply may carry to the models, in a fixed order, and
// 10 ms later the feature switches ("uiconfig"). It also owns the once-per-task "task
// completed" banner. The presentation it triggers in other subsystems goes through the slots
// of neighbours(), which those subsystems install; an empty slot does nothing.
#include <cstdint>
#include <functional>

#include "game/mvc/commands/ICommand.h"

namespace rt {
class DynObject;
class Array;
class Dictionary;
}  // namespace rt
namespace game::vo::main {
class MainVO;
}

namespace game::commands::common {

class UpdateCommand : public rt::Object, public mvc::commands::ICommand {
    RT_CLASS(UpdateCommand, rt::Object)
public:
    struct Neighbours {
        std::function<bool(std::int32_t taskID)> isHasGuide;
        std::function<void()> closeAllWindow;
        std::function<void(const rt::Value& taskFeed)> showFeedPanel;
        std::function<void()> taskCompleteBanner;
        std::function<void(const rt::Value& taskID)> taskCompleteNotify;
        std::function<void(const rt::Value& taskID)> refreshProfessionTab;
        std::function<void()> setDiscoverTask;
        std::function<void()> stopGuide;
        std::function<void()> removeCDCategory;
        std::function<void(const rt::Value& harbors)> navigateSailed;
        std::function<void(const rt::Value& packs)> packs;
        std::function<void()> showNewShip;
        std::function<void(const rt::Value& reply, const rt::String& action)> shipBriefs;
        std::function<void(const rt::Value& reply, const rt::String& action)> equipReply;
        std::function<void(const rt::Value& reply, const rt::String& action)> boss;
        std::function<void(const rt::Value& entry)> notify;
        std::function<void(const rt::Value& uncharted)> uncharted;
        std::function<void(const rt::Value& reply)> assistant;
        std::function<void(const rt::Value& autoTrades)> autoTrades;
        std::function<void(const rt::String& action)> worldGames;
        std::function<void()> featuresChanged;
        std::function<void(bool visible)> bottomBarButtons;
    };
    // The slots of this run (fresh after every registry reset).
    static Neighbours& neighbours();

    UpdateCommand();
    ~UpdateCommand() override;

    void execute(mvc::control::MvcEvent& event) override;
    // Shows the banner when one is due and clears the flag.
    static void showTaskComplete();

    // Run-wide state (reset with the registry): the banner flag, the task ids already
    // announced, and the last applied feature lists.
    static bool& isShowTaskComplete();
    static const rt::Ref<rt::Dictionary>& showDict();

private:
    void delayFunction(const rt::Ref<rt::DynObject>& data);
    void applyTasks(const rt::Ref<rt::Array>& ids, const rt::String& action);

    rt::Ref<vo::main::MainVO> mainVO;
};

}  // namespace game::commands::common
