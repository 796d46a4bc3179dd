/*
 * Builds one category's achievement map from a reply and works out its completed share in the same
 * pass. execute stores the category and the start time that result uses later, and result logs the
 * waiting and the processing time separately.
 */
#include "game/commands/achievement/GetEquipAchievementCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Timing.h"

namespace game::commands::achievement {

using events::achievement::GetAchievementEvent;

// Both fields must be set before the base class sends the request, as result depends on them.
void GetEquipAchievementCommand::execute(mvc::control::MvcEvent& e) {
    _time1 = rt::getTimer();
    _type = static_cast<GetAchievementEvent&>(e).category;
    RequestCommand::execute(e);
}

void GetEquipAchievementCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // Ends the waiting time and starts the processing time logged at the end.
    const int received = rt::getTimer();
    utils::Log::print(this, u"网络耗时:", received - _time1);
    // Achievements that are no list of achievement records are refused (logged): the lists held
    // and their share completed stay.
    common::readReply(u"GetEquipAchievementCommand", {RECORD.actionText(), data}, u"achieves",
                      common::ReplyShape::rowsOf(common::ACHIEVEMENT), [&](const rt::Value& achieves) {
                          // A new map is filled completely before the model gets it, so views
                          // never see a partly built list.
                          auto map = rt::make<utils::HashMap>();
                          int completed = 0;
                          for (const rt::Value& entry : achieves.as<rt::Array>()->items()) {
                              const auto a = vo::achievement::AchievementVO::getInstanceByObject(entry);
                              if (a->status == vo::task::TaskSimpleVO::COMPLETED) ++completed;
                              map->add(rt::Value(a));
                          }
                          auto& m = *model::TaskModelLocator::getInstance()->achievementManageVO;
                          // The category comes from the request, not from the reply.
                          if (_type == GetAchievementEvent::EQUIP) m.achievementList(map);
                          else if (_type == GetAchievementEvent::SHIP) m.achievementListShip(map);
                          else if (_type == GetAchievementEvent::TITLE) m.achievementListTitle(map);
                          else if (_type == GetAchievementEvent::OTHER) m.achievementListOther(map);
                          const int n = map->length();
                          // Multiplying before the integer division keeps the percentage, rounded
                          // down: 1 of 8 gives 100 / 8 = 12, so "12%", where 1 / 8 first would
                          // give 0. The test for 0 avoids dividing by zero on an empty list.
                          m.equipComplate(rt::toString(rt::Value(n == 0 ? 0 : completed * 100 / n)) + u"%");
                      });
    utils::Log::print(this, u"计算耗时:", rt::getTimer() - received);
}

}  // namespace game::commands::achievement
