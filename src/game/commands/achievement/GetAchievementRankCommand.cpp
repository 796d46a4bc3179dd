/*
 * Tags a rank reply with the task_id it was asked for, caches it under that id and turns its two
 * row lists into the maps of the achievement model. Cache and list building work on the same reply
 * object, so a key removed while building is also gone from a reply that was just cached.
 */
#include "game/commands/achievement/GetAchievementRankCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementRankVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::achievement {

using vo::achievement::AchievementRankVO;

// The id is copied from the event because result runs later and needs it as the cache key.
void GetAchievementRankCommand::execute(mvc::control::MvcEvent& e) {
    _taskId = static_cast<events::achievement::GetAchievementRankEvent&>(e).task_id;
    RequestCommand::execute(e);
}

void GetAchievementRankCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    data->set(u"task_id", rt::Value(_taskId));
    auto& cache = model::TaskModelLocator::getInstance()->achievementManageVO->achievementRankDict;
    // try_emplace leaves an entry that is already there, so a repeated reply does not replace the
    // cached one, yet the lists below are still built from the new reply.
    cache.try_emplace(_taskId, data);
    setAchievementRankData(data);
}

void GetAchievementRankCommand::setAchievementRankData(const rt::Ref<rt::DynObject>& data) {
    // Tested again because this method is public and can be called without going through result.
    if (!data) return;
    auto& m = *model::TaskModelLocator::getInstance()->achievementManageVO;
    // Each list is read as rows of rank records. One that is none is refused (logged) and left
    // out of the reply, so the reply kept for the achievement neither shows nor logs it again.
    const auto listOf = [&](const char16_t* key, std::uint32_t type, const auto& keep) {
        // keep runs only for rows that passed the shape check, so the model never receives a
        // half-read list.
        const bool read = common::readReply(u"GetAchievementRankCommand", {RECORD.actionText(), data}, key,
                                            common::ReplyShape::rowsOf(common::ACHIEVEMENT_RANK), [&](const rt::Value& rows) {
                                                auto map = rt::make<utils::HashMap>();
                                                for (const rt::Value& row : rows.as<rt::Array>()->items())
                                                    map->add(rt::Value(AchievementRankVO::getInstanceByObject(row, type)));
                                                keep(map);
                                            });
        if (!read) data->remove(key);
    };
    listOf(u"fast_ranks", AchievementRankVO::FAST, [&](const rt::Ref<utils::HashMap>& ranks) { m.achievementFastRankList(ranks); });
    listOf(u"first_ranks", AchievementRankVO::FIRST, [&](const rt::Ref<utils::HashMap>& ranks) { m.achievementFirstRankList(ranks); });
}

}  // namespace game::commands::achievement
