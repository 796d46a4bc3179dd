#include "game/commands/achievement/GetAchievementRankCommand.h"

#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementRankVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::achievement {

using vo::achievement::AchievementRankVO;

void GetAchievementRankCommand::execute(mvc::control::MvcEvent& e) {
    _taskId = static_cast<events::achievement::GetAchievementRankEvent&>(e).task_id;
    RequestCommand::execute(e);
}

void GetAchievementRankCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    data->set(u"task_id", rt::Value(_taskId));
    auto& cache = model::TaskModelLocator::getInstance()->achievementManageVO->achievementRankDict;
    cache.try_emplace(_taskId, data);
    setAchievementRankData(data);
}

void GetAchievementRankCommand::setAchievementRankData(const rt::Ref<rt::DynObject>& data) {
    if (!data) return;
    auto& m = *model::TaskModelLocator::getInstance()->achievementManageVO;
    const auto listOf = [&](const char16_t* key, std::uint32_t type) -> rt::Ref<utils::HashMap> {
        if (!data->hasOwn(key)) return nullptr;
        const auto rows = data->get(key).as<rt::Array>();
        if (!rows) return nullptr;
        auto map = rt::make<utils::HashMap>();
        for (const rt::Value& row : rows->items()) map->add(rt::Value(AchievementRankVO::getInstanceByObject(row, type)));
        return map;
    };
    if (auto fast = listOf(u"fast_ranks", AchievementRankVO::FAST)) m.achievementFastRankList(fast);
    if (auto first = listOf(u"first_ranks", AchievementRankVO::FIRST)) m.achievementFirstRankList(first);
}

}  // namespace game::commands::achievement
