#pragma once
// Applies the common state keys that any reply may carry to the models, in a fixed order, and
// 10 ms later the feature switches ("uiconfig"), whose change rebuilds the feature gating
// (FeatureManager::updateStateDict). It also owns the once-per-task "task completed" banner.
// It reaches the models directly and the features through their small headers of free
// functions.
// Every step is contained: a step that throws is logged with its name and the others still run,
// so the requesting command's result follows whatever one step met. Each key is read as its
// shape (common::replyStep: an object, a list of objects, ids or texts, a count), in the forms a
// server writes for it ([] for an empty object, {} or an object keyed by index for a list, a
// number as text, true for has_complete_task's 1, null for a voyage's no finds). A key that
// replaces a model object is read as its record (common::ReplyRecord, named by its field and
// checked against its value object): "role" by its uid (RoleVO), "harbor" by its harbor_id
// (HarborSimpleVO), "ship", "ship_briefs" and "ships" by role_ship_id (ShipSimpleVO),
// "formation" by formation_id, "equipments" by role_item_id, "packs" by pack_id, "boss" by
// boss_id, "uncharted" by uncharted_id, "role_harbors" by harbor_id, the assistant's rewards by
// chest_id, "games" by game_id, a voyage's arrival "harbors" by harbor_id. A task id
// ("guide".task_id, "task_completes") is a whole number that fits the model's signed field. A
// value of another shape, a record that is none, or a list with one such row, is logged and
// not applied, so the model keeps what it held for that key; a key the reply does not hold
// changes nothing.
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
