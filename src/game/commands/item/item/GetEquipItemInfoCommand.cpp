#include "game/commands/item/item/GetEquipItemInfoCommand.h"

#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"

namespace game::commands::item::item {

void GetEquipItemInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"equipment")) return;
    auto equipment = data->get(u"equipment").as<rt::DynObject>();
    if (!equipment || !equipment->hasOwn(u"item_id")) return;
    const rt::Value row(equipment);
    const rt::Value id(rt::toUint32(rt::toNumber(equipment->get(u"item_id"))));
    const auto statics = common::StaticData::getInstance();
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (statics->equipmentsStaticData()->getValueByKey(id).as<vo::fleet::EquipmentRoleSimpleVO>()) {
        if (main) main->selectedEquipments(vo::fleet::EquipmentRoleSimpleVO::getInstanceByObject(row));
        module::gameUI::chatnew::ChatNew::getInstance()->setChatItemData(
            rt::Value(vo::fleet::EquipmentRoleSimpleVO::getInstanceByObject(row)));
    }
    if (statics->blessStaticData()->getValueByKey(id).as<vo::church::BlessBasicVO>()) {
        if (main) main->selectBless(vo::church::BlessVO::getInstanceByObject(row));
        module::gameUI::chatnew::ChatNew::getInstance()->setChatItemData(
            rt::Value(vo::church::BlessVO::getInstanceByObject(row)));
    }
}

}  // namespace game::commands::item::item
