/*
 * Writes the totals of an enlist reply into the shared innInfo, one setter after another, so until
 * the last has run innInfo mixes old and new values.
 */
#include "game/commands/inn/EnlistSailorCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void EnlistSailorCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& info = model::InnModelLocator::getInstance()->innInfo;
    info->sailors(rt::toUint32(data->get(u"sailors")));
    info->coins(rt::toUint32(data->get(u"coins")));
    info->golds(rt::toUint32(data->get(u"golds")));
}

}  // namespace game::commands::inn
