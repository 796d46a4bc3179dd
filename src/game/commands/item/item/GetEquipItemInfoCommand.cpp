#include "game/commands/item/item/GetEquipItemInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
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
    // The item's kind (its item_id in the equipment or the blessing table) says which record the
    // reply's item is; an item of neither kind is read as an equipment, so junk is logged.
    const auto equipment = data->get(u"equipment").as<rt::DynObject>();
    const rt::Value id(equipment && equipment->hasOwn(u"item_id") ? rt::toUint32(rt::toNumber(equipment->get(u"item_id"))) : 0u);
    const auto statics = game::common::StaticData::getInstance();
    const bool isEquipment = equipment && statics->equipmentsStaticData()->getValueByKey(id).as<vo::fleet::EquipmentRoleSimpleVO>();
    const bool isBlessing = equipment && statics->blessStaticData()->getValueByKey(id).as<vo::church::BlessBasicVO>();
    const auto& main = model::MainModelLocator::getInstance()->main;
    const common::ReplyOf reply{RECORD.actionText(), data};
    if (isEquipment || !isBlessing)
        common::readReply(u"GetEquipItemInfoCommand", reply, u"equipment", common::ReplyShape::of(common::EQUIPMENT),
                          [&](const rt::Value& row) {
                              if (!isEquipment) return;
                              if (main) main->selectedEquipments(vo::fleet::EquipmentRoleSimpleVO::getInstanceByObject(row));
                              module::gameUI::chatnew::ChatNew::getInstance()->setChatItemData(
                                  rt::Value(vo::fleet::EquipmentRoleSimpleVO::getInstanceByObject(row)));
                          });
    // A blessing of none of its fields, or with a field of another kind, is none (logged).
    if (isBlessing)
        common::readReply(u"GetEquipItemInfoCommand", reply, u"equipment", common::ReplyShape::of(common::OWNED_BLESSING),
                          [&](const rt::Value& row) {
                              if (main) main->selectBless(vo::church::BlessVO::getInstanceByObject(row));
                              module::gameUI::chatnew::ChatNew::getInstance()->setChatItemData(
                                  rt::Value(vo::church::BlessVO::getInstanceByObject(row)));
                          });
}

}  // namespace game::commands::item::item
