/*
 * Holds one notice and derives from its category which button it belongs to. The table below maps
 * categories to buttons and names the feature that gates some of them; btnCategory searches it on
 * each call, and hashMapKey falls back on the result when the notice has no id of its own.
 */
#include "game/module/gameUI/chatnew/notify/NotifySimpleVO.h"

#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/NotifyManager.h"

namespace game::module::gameUI::chatnew::notify {

RT_DEFINE_CLASS(NotifySimpleVO, "game.module.gameUI.chatnew.notify.NotifySimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"category", &NotifySimpleVO::category)
        .var(u"tip", &NotifySimpleVO::tip)
        .var(u"id", &NotifySimpleVO::id)
        .var(u"notifyString", &NotifySimpleVO::notifyString)
        .getter(u"btnCategory", &NotifySimpleVO::btnCategory)
        .constructible();
}

namespace {

using utils::NotifyManager;
using feature::FeatureName;

struct ButtonOf {
    const char16_t* category;
    std::int32_t button;
    std::uint32_t feature;  // 0: not gated
};

// Categories with the same number share one button: joining a guild and being kicked from it both
// give 3, so the column treats the second as news for the button already there.
constexpr ButtonOf kButtons[] = {
    {NotifyManager::NOTIFY_NEW_EMAIL, 1, 0},
    {NotifyManager::NOTIFY_ARENA, 2, 0},
    {NotifyManager::NOTIFY_ARENA_REFRESH, 2, 0},
    {NotifyManager::NOTIFY_ARENA_CHEST, 2, 0},
    {NotifyManager::NOTIFY_GUILD_JOIN, 3, 0},
    {NotifyManager::NOTIFY_GUILD_KICK, 3, 0},
    {NotifyManager::NOTIFY_GUILD_OFFICE, 3, 0},
    {NotifyManager::NOTIFY_GUILD_EXIT, 3, 0},
    {NotifyManager::NOTIFY_GUILD_REWARD, 3, 0},
    {NotifyManager::NOTIFY_NEW_REPORT, 4, 0},
    {NotifyManager::NOTIFY_EXCHANGE_REFRESH, 5, 0},
    {NotifyManager::NOTIFY_TASK_COMPLETE, 6, 0},
    {NotifyManager::NOTIFY_ACHIEVE_COMPLETE, 7, FeatureName::ACHIEVE_TITLE},
    {NotifyManager::NOTIFY_GOVERNOR_SALARY, 8, FeatureName::GOVERNOR_PEERAGE},
    {NotifyManager::NOTIFY_NEW_SHIP, 9, 0},
    {NotifyManager::NOTIFY_ACTIVITY_REWARD, 10, FeatureName::ASSISTANT},
    {NotifyManager::NOTIFY_GOVERNOR_REPORT, 11, FeatureName::GOVERNOR_REPORT},
    {NotifyManager::NOTIFY_NEW_AUTO_TRADE_ROUTE, 12, FeatureName::HARBOR_QUOTATION},
    {NotifyManager::NOTIFY_ROUTE_EARNED, 13, 0},
    {NotifyManager::NOTIFY_TOKEN_RESUME, 14, 0},
};

}  // namespace

NotifySimpleVO::NotifySimpleVO(const rt::String& _category, const rt::String& _tip, std::uint32_t _id,
                               const rt::String& _notifyString)
    : category(_category), tip(_tip), id(_id), notifyString(_notifyString) {}

// Nothing is cached, so the answer for a gated category can change while the notice exists, as its
// feature is shown or hidden. Zero means no button, and the column adds no entry for it.
std::int32_t NotifySimpleVO::btnCategory() const {
    for (const ButtonOf& b : kButtons) {
        if (category != b.category) continue;
        // A zero feature is tested first, so ungated categories never ask the feature model.
        if (b.feature != 0 && !model::FeatureModelLocator::getInstance()->isShowFeature(b.feature)) return 0;
        return b.button;
    }
    return 0;
}

// A task notice with id 305 has the key 305, while a mail notice with id 0 has its button number,
// 1.
rt::Value NotifySimpleVO::hashMapKey() const {
    return id != 0 ? rt::Value(id) : rt::Value(btnCategory());
}

}  // namespace game::module::gameUI::chatnew::notify
