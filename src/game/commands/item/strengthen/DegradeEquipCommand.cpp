#include "game/commands/item/strengthen/DegradeEquipCommand.h"

#include "game/commands/item/strengthen/EquipSuccess.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/item/ItemsTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::item::strengthen {

void DegradeEquipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    auto eq = equipmentOfReply(isSuccessful, data);
    if (!eq) return;
    replaceOwnedEquipment(eq);
    model::MainModelLocator::getInstance()->main->selectedEquipments(eq);
    const auto& items = model::ItemModelLocator::getInstance();
    if (!items->cheatItemsList || !items->cheatItemsList->itemList) return;
    const auto& kept = module::item::ItemsTab::itemData;
    auto list = kept ? kept->get(u"equipments").as<rt::Array>() : nullptr;
    if (!list) return;
    for (std::size_t i = 0; i < list->length(); ++i) {
        auto row = list->get(i).as<rt::DynObject>();
        if (row && rt::toString(row->get(u"role_item_id")) == eq->role_item_id) {
            row->set(u"level", rt::Value(static_cast<double>(eq->level)));
            break;
        }
    }
    items->cheatItemsList->itemList->showList(items->getEquipList(rt::Value(list)));
    items->cheatItemsList->selectItem(rt::Value(eq));
}

}  // namespace game::commands::item::strengthen
