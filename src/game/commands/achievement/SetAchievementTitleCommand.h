#pragma once
// "achieves/set_tag" with the event's role_task_id: the reply's "role" carries the new title in
// tag_id and becomes the role (the common update leaves it to this command), and the views bound
// to the role redraw. A failed reply or one without "role" leaves the role as it was; a "role"
// that is no role record (common::ROLE: an object of other words, a figure of another kind) is
// refused with one failure logged, and the role held stays.
#include "game/events/achievement/SetAchievementTitleEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::achievement {

class SetAchievementTitleCommand
    : public mvc::commands::RequestCommand<events::achievement::SetAchievementTitleEvent,
                                           game::common::ServiceList::SET_ACHIEVEMENT_TITLE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::achievement
