/*
 * Copies the sailor dialog's reply into the shared innInfo, plain fields first and the three
 * setters last.
 */
#include "game/commands/inn/GetInnSailorCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void GetInnSailorCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& info = model::InnModelLocator::getInstance()->innInfo;
    // These are plain assignments made before the setters, so code that a setter runs finds the
    // new flag and skills. A missing skill key stores 0.
    info->is_allow_free = rt::toBoolean(data->get(u"is_allow_free"));
    info->skill_id = rt::toUint32(data->get(u"skill_id"));
    info->skill_level = rt::toUint32(data->get(u"skill_level"));
    info->skill2_id = rt::toUint32(data->get(u"skill2_id"));
    info->skill2_level = rt::toUint32(data->get(u"skill2_level"));
    info->sailors(rt::toUint32(data->get(u"sailors")));
    info->coins(rt::toUint32(data->get(u"coins")));
    info->golds(rt::toUint32(data->get(u"golds")));
}

}  // namespace game::commands::inn
