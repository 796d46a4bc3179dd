// The results of the golden boat offer and the golden equipment sale.
#include "game/commands/fleet/FleetGetGoldenBoatCommand.h"
#include "game/commands/fleet/FleetTakeGoldenBoatCommand.h"
#include "game/commands/fleet/FleetTakeGoldenEquipCommand.h"
#include "game/commands/fleet/SellEquipActivityCommand.h"
#include "game/common/Common.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"
#include "game/module/gameUI/worldActivity/goldenBoat/SellEquipPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::fleet {

namespace {

using module::gameUI::worldActivity::goldenBoat::GoldenBoatPanel;
using module::gameUI::worldActivity::goldenBoat::SellEquipPanel;

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

// The text of a reply key; the empty text without the key.
rt::String textOf(const rt::DynObject& data, const char16_t* key) {
    return data.hasOwn(key) ? rt::toString(data.get(key)) : rt::String::empty();
}

// Null while there is no UI manager, so callers test the result before they use it.
rt::Ref<module::gameUI::IGameUI> hud() {
    const auto& ui = common::Common::ui();
    return ui ? ui->iGameUI() : nullptr;
}

// The column shown again (it makes the icons that are now due), once the HUD has its role panel.
void refreshColumn() {
    // Both tests are needed: the HUD can be missing, and it can be there before its role panel is.
    // In either case the refresh is skipped without notice.
    if (auto frame = hud(); frame && frame->getRoleInfo()) frame->showGiftBtn();
}

}  // namespace

void FleetGetGoldenBoatCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // The terms are taken only together with require_vip; without that key even golds and ship_id
    // in the same reply are left unread.
    if (!isSuccessful || !data || !data->hasOwn(u"require_vip")) return;
    const auto& main = mainVO();
    const auto record = main ? main->goldenBoatWorldGameSimpleVO() : nullptr;
    if (!record) return;
    record->require_vip = rt::toNumber(data->get(u"require_vip"));
    record->buy_gold = rt::toNumber(data->get(u"golds"));
    record->ship_id = textOf(*data, u"ship_id");
    record->partner_id = textOf(*data, u"partner_id");
    // The id goes from text to number to unsigned integer: "1203" becomes 1203, while text that is
    // no number ends as 0 and stops at the next line. The record has already been written by then,
    // so the new terms stay even when no panel opens.
    record->target_id = rt::toUint32(rt::toNumber(record->ship_id));
    if (record->target_id == 0) return;
    // The ship is looked up before any window is closed, so an offer for an unknown ship leaves
    // the player's open windows alone.
    const auto ships = module::gameUI::worldActivity::activity::ActivityIcon::staticTable(&common::StaticData::shipsStaticData);
    const auto ship = ships ? ships->getValueByKey(rt::Value(record->target_id)).as<vo::shipyard::ShipSimpleVO>() : nullptr;
    if (!ship) return;
    // Closing comes before the panel is shown, so that it cannot take the new panel away with the
    // old windows.
    if (const auto& ui = common::Common::ui()) ui->closeAllWindow();
    auto offered = rt::make<utils::HashMap>();
    offered->add(rt::Value(ship));
    GoldenBoatPanel::show(rt::null);
    // The panel is fetched again after show and may be null, so the ship map is handed over only
    // when there is a panel to take it.
    if (auto panel = GoldenBoatPanel::existing()) panel->showForBattle(offered);
}

void FleetTakeGoldenBoatCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    auto panel = GoldenBoatPanel::existing();
    // This runs before the success test, because a refused purchase must end the panel's waiting
    // state too.
    if (panel) panel->purchaseEnded();
    if (!isSuccessful || !panel) return;
    panel->cancelHandler(nullptr);
    if (auto frame = hud()) frame->hideGoldenBoat();
    // The flag is set before the column is refreshed, since owning the ship is what makes the
    // golden equipment due there; in the other order the refresh would still work from the old
    // state.
    model::MainModelLocator::getInstance()->is_goldship_exists = true;
    refreshColumn();
}

void SellEquipActivityCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"require_vip")) return;
    const auto& main = mainVO();
    const auto sale = main ? main->goldequipWorldGameSimpleVO() : nullptr;
    if (!sale) return;
    sale->require_vip = rt::toNumber(data->get(u"require_vip"));
    sale->buy_gold = rt::toNumber(data->get(u"golds"));
    // The sale record is already updated at this point, so without a golden boat record the new
    // terms are kept but no window closes and no panel opens.
    if (!main->goldenBoatWorldGameSimpleVO()) return;
    if (const auto& ui = common::Common::ui()) ui->closeAllWindow();
    SellEquipPanel::show(rt::null);
}

void FleetTakeGoldenEquipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    // The panel is optional here: a successful reply still sets the flag and updates the HUD after
    // the player has closed the sale panel.
    if (auto panel = SellEquipPanel::existing()) panel->purchaseEnded();
    if (!isSuccessful) return;
    // Set ahead of refreshColumn, so that the column is rebuilt with the purchase already known.
    model::MainModelLocator::getInstance()->is_goldequip_exists = true;
    if (auto frame = hud()) frame->hideSellEquip();
    refreshColumn();
}

}  // namespace game::commands::fleet
