/*
 * Starts a gamble state from a reply: harbours go to MainModelLocator, the state to
 * InnModelLocator, and GambleTab is told last. The flip, reverse and take commands later write
 * onto the object stored here.
 */
#include "game/commands/inn/InnGambleCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/inn/GambleTab.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void InnGambleCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // Harbours that are no list of harbour records are refused (logged): the ones held stay.
    common::readReply(u"InnGambleCommand", {RECORD.actionText(), data}, u"harbors", common::ReplyShape::rowsOf(common::CHART_HARBOUR),
                      [](const rt::Value& harbors) {
                          model::MainModelLocator::getInstance()->main->discoverHarborsVO(
                              vo::discover::DiscoverHarborsVO::getInstanceByObject(harbors));
                      });
    // Replaces the stored object instead of merging keys, so a reference to the earlier object no
    // longer follows the state. It runs even when the harbours were refused.
    model::InnModelLocator::getInstance()->innGambleVO = vo::inn::InnGambleVO::getInstance(rt::Value(data));
    // setGambleVO takes no argument, so the state is stored first.
    if (auto tab = module::inn::GambleTab::existing()) tab->setGambleVO();
}

}  // namespace game::commands::inn
