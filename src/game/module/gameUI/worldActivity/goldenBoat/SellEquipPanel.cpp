/*
 * Sells a fixed set of equipment through the shared purchase panel. onCreated fills the four cells
 * once from the static table, while setValue takes the price and VIP level from the sale record on
 * each call. confirmFunction sends the purchase and disables OK; purchaseEnded releases it, called
 * either for the reply or at once when no request is pending.
 */
#include "game/module/gameUI/worldActivity/goldenBoat/SellEquipPanel.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/ServiceList.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/FleetTakeGoldenEquipEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/item/ItemList.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/ui/Layout.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::worldActivity::goldenBoat {

RT_DEFINE_CLASS(SellEquipPanel, "game.module.gameUI.worldActivity.goldenBoat.SellEquipPanel") {}

using common::CommonNew;
using common::lang;

namespace {

// The equipment of that id, or null (logged) while the static table lacks it. The cells are
// filled once, when the panel is made, so each missing item is logged once.
rt::Ref<rt::Object> saleItem(std::uint32_t id) {
    rt::Ref<rt::Object> found;
    // A lookup that throws is treated like one that finds nothing: both end as null and a log
    // line, so one bad id does not stop the other cells from being made.
    try {
        found = common::StaticData::getInstance()->getItemData(vo::item::ItemBasicVO::EQUIPMENTS, rt::Value(id));
    } catch (const std::exception&) {
        found = nullptr;
    }
    if (!found) utils::Log::print(u"SellEquipPanel", u"the equipment on sale is not in the static table", rt::Value(id));
    return found;
}

}  // namespace

void SellEquipPanel::show(const rt::Value& value) { open<SellEquipPanel>(value); }

SellEquipPanel::SellEquipPanel(Token)
    : BuyBasicSinglePanel(lang(u"2900011"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {
    setName(u"SellEquipPanel");
}

void SellEquipPanel::onCreated(Token) {
    using Kind = ui::Layout::Kind;
    const auto config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"sellequippanel");
    config.build(*this, *this, {Kind::DisplayObject});
    _main = model::MainModelLocator::getInstance()->main;
    reviewBySize(WIDTH, HEIGHT);
    config.build(*this, *this, {Kind::Text});
    // Pointers to the members let the loop assign each one. ITEM_IDS must not grow beyond these
    // four, or the index runs past this array.
    rt::Ref<item::ItemList>* cells[] = {&_item1, &_item2, &_item3, &_item4};
    for (std::size_t i = 0; i < ITEM_IDS.size(); ++i) {
        // Layout names count from 1: index 0 places itemList1 with item 2146, index 3 itemList4
        // with item 2149.
        const rt::String entry = u"itemList" + rt::toString(rt::Value(static_cast<std::uint32_t>(i + 1)));
        *cells[i] = config.place(rt::make<item::ItemList>(), entry, *this);
        (*cells[i])->setData(rt::Value(saleItem(ITEM_IDS[i])));
    }
}

// The argument is ignored; what is shown depends on the record alone.
void SellEquipPanel::setValue(const rt::Value&) {
    const auto sale = _main ? _main->goldequipWorldGameSimpleVO() : nullptr;
    if (!sale) return;  // the sale's record must exist: nothing shows without it
    BuyBasicSinglePanel::setValue(rt::Value(purchaseRequest(this, &SellEquipPanel::confirmFunction, rt::toInt32(rt::Value(sale->buy_gold)),
                                                            {.payType = QD_TYPE, .noAutoBuy = true, .keepOpen = true})));
    if (!CommonNew::is_QQ()) {
        tipTextField->setHtmlText(utils::StringUtil::substitute(lang(u"010619"), {rt::Value(sale->require_vip)}));
        tipTextField->setVisible(true);
    }
    // The flag belongs to the panel and not to one showing, so calling setValue again during a
    // purchase does not bring OK back early.
    okBtn->setEnabled(!_purchasePending);
}

void SellEquipPanel::confirmFunction() {
    if (_purchasePending) return;
    // Raised before the dispatch: if purchaseEnded runs inside it, its reset of the flag stands.
    _purchasePending = true;
    okBtn->setEnabled(false);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::fleet::FleetTakeGoldenEquipEvent>(rt::String::empty()));
    // No request went out (the request lock): nothing will answer, so OK works again.
    if (!net::Service::getInstance(common::ServiceList::FLEET_TAKE_GOLDEN_EQUIP.channelText())->pending()) purchaseEnded();
}

void SellEquipPanel::purchaseEnded() {
    _purchasePending = false;
    okBtn->setEnabled(true);
}

}  // namespace game::module::gameUI::worldActivity::goldenBoat
