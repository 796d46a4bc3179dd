#include "game/commands/achievement/GetEquipAchievementCommand.h"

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

void GetEquipAchievementCommand::execute(mvc::control::MvcEvent& e) {
    _time1 = rt::getTimer();
    _type = static_cast<GetAchievementEvent&>(e).category;
    RequestCommand::execute(e);
}

void GetEquipAchievementCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const int received = rt::getTimer();
    utils::Log::print(this, u"网络耗时:", received - _time1);
    if (!data->hasOwn(u"achieves")) return;
    const auto list = data->get(u"achieves").as<rt::Array>();
    if (!list) {
        utils::Log::print(this, u"achieves is not a list");
        return;
    }
    auto map = rt::make<utils::HashMap>();
    int completed = 0;
    for (const rt::Value& entry : list->items()) {
        if (!entry.as<rt::DynObject>()) {
            utils::Log::print(this, u"skipped an achievement that is not an object");
            continue;
        }
        const auto a = vo::achievement::AchievementVO::getInstanceByObject(entry);
        if (a->status == vo::task::TaskSimpleVO::COMPLETED) ++completed;
        map->add(rt::Value(a));
    }
    auto& m = *model::TaskModelLocator::getInstance()->achievementManageVO;
    if (_type == GetAchievementEvent::EQUIP) m.achievementList(map);
    else if (_type == GetAchievementEvent::SHIP) m.achievementListShip(map);
    else if (_type == GetAchievementEvent::TITLE) m.achievementListTitle(map);
    else if (_type == GetAchievementEvent::OTHER) m.achievementListOther(map);
    const int n = map->length();
    m.equipComplate(rt::toString(rt::Value(n == 0 ? 0 : completed * 100 / n)) + u"%");
    utils::Log::print(this, u"计算耗时:", rt::getTimer() - received);
}

}  // namespace game::commands::achievement
