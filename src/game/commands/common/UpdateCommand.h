#pragma once
// Applies the common state keys that any reply may carry to the models, in a fixed order, and
// 10 ms later the feature switches ("uiconfig"), whose change rebuilds the feature gating
// (FeatureManager::updateStateDict). It also owns the once-per-task "task completed" banner.
// The models it reaches directly; what it hands to subsystems not built yet goes through the
// slots of neighbours().
// Every step is contained: a step that throws is logged with its name and the others still run,
// so the requesting command's result follows whatever one step met.
#include <cstdint>
#include <vector>

#include "game/mvc/commands/ICommand.h"
#include "rt/Slot.h"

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
    // Named slots (rt/Slot.h) of the subsystems not built yet that the update reaches: each
    // waits for its subsystem and does nothing until that subsystem's work replaces it with a
    // direct call.
    struct Neighbours {
        // Every slot of the table, in declaration order.
        std::vector<rt::SlotBase*> slots() { return rt::slotsWithin(this, sizeof *this); }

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
    // The world activities' start checks after a new schedule; the running ones of the
    // six announced categories are announced after login.
    void checkWorldGames(const rt::String& action);
    void applyTasks(const rt::Ref<rt::Array>& ids, const rt::String& action);

    rt::Ref<vo::main::MainVO> mainVO;
};

}  // namespace game::commands::common
