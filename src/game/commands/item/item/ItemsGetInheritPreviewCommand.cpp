/*
 * Fills the main model's inheritance preview: the equipment from the reply and a coin option built
 * here. Any successful reply renews the option list, even one with no data or a refused equipment.
 */
#include "game/commands/item/item/ItemsGetInheritPreviewCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::item::item {

void ItemsGetInheritPreviewCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    auto list = rt::make<utils::HashMap>();
    auto coin = rt::make<vo::fleet::EnhanceSimpleVO>();
    // The single option is fixed, enhance_id 1 at 0 coins, and takes nothing from the reply.
    coin->enhance_id = 1;
    coin->coins = 0;
    list->add(rt::Value(coin));
    const auto& main = model::MainModelLocator::getInstance()->main;
    // An equipment that is none is refused (logged): the one held stays.
    if (data)
        common::readReply(u"ItemsGetInheritPreviewCommand", {RECORD.actionText(), data}, u"equipment",
                          common::ReplyShape::of(common::EQUIPMENT), [&](const rt::Value& equipment) {
                              main->coinsInheritEquipment = vo::fleet::EquipmentRoleSimpleVO::getInstanceByObject(equipment);
                          });
    // Comes last because this goes through a setter while coinsInheritEquipment is a plain field:
    // whatever the setter triggers finds the new equipment in place.
    main->equipInheritList(rt::as<utils::HashMap>(list->clone()));
}

}  // namespace game::commands::item::item
