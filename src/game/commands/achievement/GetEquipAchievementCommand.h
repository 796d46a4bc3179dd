#pragma once
// "achieves/get_achieves" with the event's category: the reply's "achieves" become the category's
// list of the achievement model (AchievementVO by task_id, in the reply's order) and its
// completion text ("66%", "0%" for none). A failed reply or one without "achieves" changes
// nothing; achievements that are no list of achievement records (commands::common::ACHIEVEMENT,
// each named by its task_id) are refused with one failure logged and change nothing either; one of an unknown category stores no list but
// its completion text. One request of the channel is in flight: a newer category request
// replaces the pending one.
#include "game/events/achievement/GetAchievementEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::achievement {

class GetEquipAchievementCommand
    : public mvc::commands::RequestCommand<events::achievement::GetAchievementEvent,
                                           game::common::ServiceList::EQUIP_ACHIEVEMENT_LIST> {
public:
    void execute(mvc::control::MvcEvent& event) override;

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    rt::String _type = rt::String::empty();
    int _time1 = 0;
};

}  // namespace game::commands::achievement
