/*
 * Small steps that battle replies run on the same data: some only read the reply, others read or
 * change the models. takeSide relies on battleOf to drop a reply with no object under "corps", and
 * backFromBirthFort asks sceneShowsInnerMap before it dispatches a fresh enter.
 */
#include "game/commands/corps/CorpsReplySteps.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/ICorps.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/MainVO.h"

namespace game::commands::corps::steps {

rt::Ref<rt::DynObject> battleOf(const rt::Ref<rt::DynObject>& data) {
    // A missing key and a value that is no object both end as null, so one pointer test is enough
    // for the caller.
    return data && data->hasOwn(u"corps") ? data->get(u"corps").as<rt::DynObject>() : nullptr;
}

void takeSide(const rt::Ref<rt::DynObject>& data) {
    if (auto battle = battleOf(data))
        model::CorpsModelLocator::getInstance()->corpsVO->corpsInfoVO(vo::corps::CorpsInfoVO::getInstanceByObject(rt::Value(battle)));
}

bool battleIdIsZero(const rt::Ref<rt::DynObject>& data) {
    return data && data->hasOwn(u"battle_id") && rt::looseEquals(data->get(u"battle_id"), rt::Value(0));
}

bool sceneShowsInnerMap() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // The scene name is tested before the UI is asked for its corps scene; a main model, UI or
    // scene that is not there yet answers false.
    if (!main || main->nowScene() != common::SceneName::CORPS) return false;
    const auto& ui = common::Common::ui();
    auto scene = ui ? ui->iCorps() : nullptr;
    return scene && scene->getInner();
}

bool backFromBirthFort(bool enterAgain) {
    auto fort = model::CorpsModelLocator::getInstance()->corpsVO->currentFort();
    if (!fort || !fort->isBirthFort()) return false;
    // Only the enter event depends on enterAgain and the map; the message and the true answer
    // follow either way.
    if (enterAgain && sceneShowsInnerMap())
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::corps::CorpsEnterEvent>());
    net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"3000060")), u"");
    return true;
}

}  // namespace game::commands::corps::steps
