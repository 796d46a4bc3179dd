/*
 * Merges a take reply into the stored gamble object key by key, then has an existing GambleTab
 * pick the result up. The target passes a shape check first; the other keys are converted
 * directly.
 */
#include "game/commands/inn/InnGambleTakeCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/InnModelLocator.h"
#include "game/module/inn/GambleTab.h"
#include "game/vo/inn/InnGambleTargetVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void InnGambleTakeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A reference to the locator's own pointer, so the writes below change the shared state and
    // not a copy.
    const auto& stored = model::InnModelLocator::getInstance()->innGambleVO;
    if (data->hasOwn(u"quantity")) stored->quantity = rt::toUint32(data->get(u"quantity"));
    if (data->hasOwn(u"is_allow_change")) stored->is_allow_change = rt::toBoolean(data->get(u"is_allow_change"));
    if (data->hasOwn(u"talk")) stored->talk = rt::toString(data->get(u"talk"));
    // A target that is no object of its fields is refused (logged): the one held stays.
    common::readReply(u"InnGambleTakeCommand", {RECORD.actionText(), data}, u"target", common::ReplyShape::of(common::GAMBLE_TARGET),
                      [&](const rt::Value& target) { stored->target = vo::inn::InnGambleTargetVO::getInstance(target); });
    // Runs whether or not the target was accepted, so a refused target does not hold back the logs
    // or the tab.
    if (data->hasOwn(u"logs")) stored->logs = vo::inn::InnGambleVO::logsFrom(data->get(u"logs"));
    if (auto tab = module::inn::GambleTab::existing()) tab->setGambleVO();
}

}  // namespace game::commands::inn
