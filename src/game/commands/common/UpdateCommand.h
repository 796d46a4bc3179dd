#pragma once
// Applies the common state keys that any reply may carry to the models, in a fixed order, and
// 10 ms later the feature switches ("uiconfig"), whose change rebuilds the feature gating
// (FeatureManager::updateStateDict). It also owns the once-per-task "task completed" banner.
// It reaches the models directly and the features through their small headers of free
// functions.
// Every step is contained: a step that throws is logged with its name and the others still run,
// so the requesting command's result follows whatever one step met. Each key is read as its
// shape (common::replyStep: an object, a list of objects, ids or texts, a count): a value of
// another shape, or a list with one row of another shape, is logged and not applied, so the
// model keeps what it held for that key; a key the reply does not hold changes nothing.
#include <cstdint>
#include <vector>

#include "game/mvc/commands/ICommand.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::commands::common {

class UpdateCommand : public rt::Object, public mvc::commands::ICommand {
    RT_CLASS(UpdateCommand, rt::Object)
public:
    UpdateCommand();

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
