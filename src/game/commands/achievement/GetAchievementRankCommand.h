#pragma once
// "achieves/achieve_rank" with the event's task_id. A successful reply is kept under its task_id
// in the achievement model's rank cache (the first reply of an achievement stays until a tab is
// hidden), then setAchievementRankData builds the lists from it. A failed reply changes nothing.
#include <cstdint>

#include "game/events/achievement/GetAchievementRankEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::achievement {

class GetAchievementRankCommand
    : public mvc::commands::RequestCommand<events::achievement::GetAchievementRankEvent,
                                           game::common::ServiceList::ACHIEVEMENT_RNCK> {
public:
    void execute(mvc::control::MvcEvent& event) override;
    // "fast_ranks" becomes the fastest list (first), then "first_ranks" the first list; a key
    // that is missing leaves its list as it was. A list that is no list of rank records
    // (commands::common::ACHIEVEMENT_RANK, each named by its rank, its role a role record) is
    // refused with one failure logged, its list kept, and the key taken out of data.
    static void setAchievementRankData(const rt::Ref<rt::DynObject>& data);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    std::uint32_t _taskId = 0;
};

}  // namespace game::commands::achievement
