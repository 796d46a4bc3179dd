#include "game/commands/inn/InnGambleCommand.h"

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
    if (data->hasOwn(u"harbors"))
        model::MainModelLocator::getInstance()->main->discoverHarborsVO(
            vo::discover::DiscoverHarborsVO::getInstanceByObject(data->get(u"harbors")));
    model::InnModelLocator::getInstance()->innGambleVO = vo::inn::InnGambleVO::getInstance(rt::Value(data));
    if (auto tab = module::inn::GambleTab::existing()) tab->setGambleVO();
}

}  // namespace game::commands::inn
