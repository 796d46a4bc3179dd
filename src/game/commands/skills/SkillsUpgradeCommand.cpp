/*
 * Completes a skill study: it stores the new list, selects the studied skill, then tells the
 * requesting view by callback or success mark.
 */
#include "game/commands/skills/SkillsUpgradeCommand.h"

#include "game/commands/skills/GetSkillsDataCommand.h"
#include "game/common/GameUpdateManager.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "rt/Sprite.h"

namespace game::commands::skills {

void SkillsUpgradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    auto& e = event();
    if (!isSuccessful) {
        if (e.fun) e.fun(true);
        return;
    }
    // Must precede the search, so that the selection is an object of the new list; if nothing was
    // stored, the list already held is searched.
    storeSkillsList(u"SkillsUpgradeCommand", RECORD.actionText(), data);
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (data && data->hasOwn(u"skill_id")) {
        const std::uint32_t id = rt::toUint32(data->get(u"skill_id"));
        if (const auto& list = main->selectSkillsList()) {
            for (const rt::Value& v : list->items()) {
                auto skill = v.as<vo::skills::SkillVO>();
                if (skill && skill->skill_id == id) {
                    main->selectedSkill(skill);
                    break;
                }
            }
        }
    }
    // With levels 3 the callback runs; with levels 0 and no automatic study the mark is shown,
    // provided the parent view still exists.
    if (e.levels != 0 || e.isAutoUp) {
        if (e.fun) e.fun(false);
    } else if (auto parent = e.viewparent.lock()) {
        // Without a viewpoint a default Point is used.
        common::GameUpdateManager::getInstance()->skillUpgradeView(parent, e.viewpoint ? *e.viewpoint : rt::Point());
    }
}

}  // namespace game::commands::skills
