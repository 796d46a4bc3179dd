/*
 * Prepares the opening story, answers the caller, then reports the new role. The order counts: the
 * start object is in the model before callFun runs, so a callback that begins the story finds it.
 */
#include "game/commands/createRole/CreateRoleCommand.h"

#include "game/common/CommonNew.h"
#include "game/common/QQCompassManager.h"
#include "game/model/StoryModelLocator.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/GoogleManager.h"
#include "rt/DynObject.h"

namespace game::commands::createRole {

using common::CommonNew;

void CreateRoleCommand::result(bool isSuccess, const rt::Ref<rt::DynObject>& data) {
    if (isSuccess) {
        auto start = rt::make<rt::DynObject>();
        // Both keys are needed together: a reply with m_id 5 but no battle_id starts from 9 and
        // 23976, not from a mix.
        if (data && data->hasOwn(u"m_id") && data->hasOwn(u"battle_id")) {
            start->set(u"m_id", data->get(u"m_id"));
            start->set(u"battle_id", data->get(u"battle_id"));
        } else {
            start->set(u"m_id", 9);
            start->set(u"battle_id", 23976);
        }
        start->set(u"is_victory", true);
        // Unless both settings hold, the object is dropped and responesData keeps its earlier
        // value.
        if (CommonNew::canCreatRoleShowMovie() && CommonNew::canCreatRoleShowTalk())
            model::StoryModelLocator::getInstance()->responesData = rt::Value(start);
    }
    if (event().callFun) event().callFun(isSuccess, data);
    if (!isSuccess) return;
    utils::GoogleManager::getInstance()->sendNewBieStep(utils::GoogleManager::NEWBIE_CREAT_ROLE);
    utils::GoogleAnalyticsManager::getInstance()->creatRole();
    if (CommonNew::is_QQ()) common::QQCompassManager::getInstance()->reportRegister();
}

}  // namespace game::commands::createRole
