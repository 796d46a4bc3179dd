/*
 * Opens the hover tip that fits a reward's data and closes the tips again. The tips are shared
 * single panels, so callers pass only the data and need not keep track of which panel is up.
 */
#include "game/module/gameUI/RewardCellTips.h"

#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"

namespace game::module::gameUI {

void showRewardCellTip(const rt::Value& tip) {
    // The first matching type decides the panel; a value of none of the four types opens nothing.
    if (const auto ship = tip.as<vo::shipyard::ShipSimpleVO>()) ShipInfoToolTip::getInstance()->setBaseData(ship);
    else if (const auto equipment = tip.as<vo::fleet::EquipmentRoleSimpleVO>())
        ItemTipPanel::getInstance()->setEquipmentDataForRewards(equipment);
    else if (const auto partner = tip.as<vo::inn::RecruitPartnerSimpleVO>())
        partners::PatnerTipPanel::getInstance()->setBaseData(partner);
    else if (const auto item = tip.as<vo::item::ItemBasicVO>())
        ItemTipPanel::getInstance()->setItemData(item, u"", false);
}

void showItemRewardTip(const rt::Value& data, bool equipment) {
    const auto& tip = ItemTipPanel::getInstance();
    // The flag only allows the equipment form: data that is not equipment still goes on to the
    // item form below.
    if (equipment)
        if (const auto piece = data.as<vo::fleet::EquipmentRoleSimpleVO>()) return tip->setEquipmentDataForRewards(piece);
    tip->setItemData(data.as<vo::item::ItemBasicVO>(), u"", false);
}

// Calls all three panels because the caller does not say which one was opened.
void hideRewardCellTips() {
    ItemTipPanel::getInstance()->removeEvent();
    ShipInfoToolTip::getInstance()->removeEvent();
    partners::PatnerTipPanel::getInstance()->removeEvent();
}

}  // namespace game::module::gameUI
