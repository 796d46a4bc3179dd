#include "game/module/gameUI/ItemTipPanel.h"

#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(ItemTipPanel, "game.module.gameUI.ItemTipPanel") {}

ItemTipPanel::ItemTipPanel(Token) {}

void ItemTipPanel::setEquipmentDataForRewards(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value) {
    _calls.push_back("equipment:" + (value ? value->name.toUtf8() : std::string("null")));
}

void ItemTipPanel::setItemData(const rt::Ref<vo::item::ItemBasicVO>& value, const rt::String& category, bool isSkill) {
    _calls.push_back("item:" + (value ? value->name.toUtf8() : std::string("null")) + "|" + category.toUtf8() + "|" +
                     (isSkill ? "true" : "false"));
}

void ItemTipPanel::removeEvent(const rt::Value&) { _calls.push_back("remove"); }

}  // namespace game::module::gameUI
