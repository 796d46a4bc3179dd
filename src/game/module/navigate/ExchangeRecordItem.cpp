/*
 * Shows one trade route as a row and turns clicks on it into requests. dataChanged looks up both
 * harbours and keeps for each side the discovered harbour or, failing that, its title; the link
 * handlers then choose between sailing and a notice by what was kept. The automatic trade is a
 * chain: onCoinClick stores the route in obj, the navigate cool-down check calls requestFun, the
 * trade cool-down check calls requestFun2, and only there is the event sent and obj cleared.
 * Deleting waits for the answer of a confirmation.
 */
#include "game/module/navigate/ExchangeRecordItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/events/core/CloseEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/navigate/NavigateAutoTradeEvent.h"
#include "game/events/navigate/NavigateDeleteHistoryEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/navigate/INavigate.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/discover/TradeSimpleVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/StaticTables.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::navigate {

using common::lang;
using vo::main::CoolDownSimpleVO;
using E = ExchangeRecordItem;

RT_DEFINE_CLASS(ExchangeRecordItem, "game.module.navigate.ExchangeRecordItem") {
    c.var(u"purchaseHarborText", &E::purchaseHarborText)
        .var(u"sellHarborText", &E::sellHarborText)
        .var(u"commoditiesText", &E::commoditiesText)
        .var(u"profitText", &E::profitText)
        .var(u"deleteBtn", &E::deleteBtn)
        .var(u"coinImg", &E::coinImg)
        .constructible();
}

namespace {

// The title is escaped before it is wrapped, so a character such as < in a name shows as text
// instead of breaking the link's HTML. A null title is treated as empty.
rt::String link(const rt::String& title) {
    return com::norrik::utils::MyString::getEventHtmlString(
        com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(title.isNull() ? rt::String(u"") : title), u"#");
}

// The first queue's ordinal; false when the cool-down has no queue.
bool firstOrdinal(const rt::Ref<CoolDownSimpleVO>& record, std::uint32_t& ordinal) {
    // A null record counts as one without a queue, so callers hand over the result of coolDownOf
    // unchecked. On false the ordinal keeps the caller's value.
    const auto q = record ? record->firstQueue() : nullptr;
    if (!q) return false;
    ordinal = q->ordinal;
    return true;
}

// True picks the navigate cool-down, false the exchange one. The result is null only when the
// model holds no cool-down data at all.
rt::Ref<CoolDownSimpleVO> coolDownOf(bool navigate) {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (!cd) return nullptr;
    auto record = navigate ? cd->navigate() : cd->exchange();
    if (!record) {
        // A missing record is created and also handed to the model through the setter of the same
        // name, so the model and the caller start from one record.
        record = rt::make<CoolDownSimpleVO>();
        navigate ? cd->navigate(record) : cd->exchange(record);
    }
    return record;
}

}  // namespace

ExchangeRecordItem::ExchangeRecordItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_NAVIGATE(),
                                       u"navigateOperationRecordsInfo/navigateExchangeRecordsInfo/exchangeRecordItem");
    setItemWidth(layout.entry(u"config").integer(u"width"));
    setItemHeight(layout.entry(u"config").integer(u"height"));
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    // The delete button and the coin take clicks even when the library lacks their pictures.
    for (auto [field, name] : {std::pair{&deleteBtn, u"deleteBtn"}, {&coinImg, u"coinImg"}})
        if (ui::Layout::missing(*field)) {
            *field = rt::make<rt::Sprite>();
            (*field)->setName(name);
            // The listeners and tips below dereference both fields, so the replacement has to be
            // in place before they are attached.
            addChild(*field);
        }
    _listeners.on(*purchaseHarborText, rt::MouseEvent::CLICK, this, &E::onPurchaseClick);
    _listeners.on(*sellHarborText, rt::MouseEvent::CLICK, this, &E::onSellClick);
    _listeners.on(*deleteBtn, rt::MouseEvent::CLICK, this, &E::onDeleteClick);
    _listeners.on(*coinImg, rt::MouseEvent::CLICK, this, &E::onCoinClick);
    utils::ToolTipUtil::getInstance(deleteBtn)->setToolTip(lang(u"190106"));
    utils::ToolTipUtil::getInstance(coinImg)->setToolTip(lang(u"200132"));
    // The highest index puts the delete button in front of its siblings, so none of them covers it
    // and takes its clicks.
    setChildIndex(deleteBtn, numChildren() - 1);
}

// The index names the row even when its data is no trade route; in that case nothing else is
// touched.
void ExchangeRecordItem::dataChanged() {
    setName(rt::numberToString(index));
    const auto trade = data().as<vo::discover::TradeSimpleVO>();
    if (!trade) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Fills one side of the route. The shown title comes from the static table, so an undiscovered
    // harbour has a name too, while found is null unless the player's own data has a discovery
    // entry for the id. The title is kept only when found is null, because sailTo needs it only
    // for the notice. An id without a static row leaves the text as it was.
    const auto fill = [&](std::uint32_t id, display::GameTextField& text, rt::Ref<vo::discover::DiscoverSimpleHarborVO>& found,
                          rt::String& kept) {
        found = main->getHarborById(id).as<vo::discover::DiscoverSimpleHarborVO>();
        const auto known = vo::main::StaticTables::row(u"harborsStaticData", rt::Value(id)).as<vo::harbor::HarborSimpleVO>();
        if (!known) return;
        text.setHtmlText(link(known->title));
        if (!found) kept = known->title;
    };
    fill(trade->purchase_harbor_id, *purchaseHarborText, _purchaseHarborSimpleVO, _purchaseHarborTitle);
    fill(trade->sell_harbor_id, *sellHarborText, _sellHarborSimpleVO, _sellHarborTitle);
    rt::String goods = commoditiesText->text();
    // A null list adds nothing, and entries that are not special items are passed over.
    if (trade->commodities)
        for (const rt::Value& v : trade->commodities->items())
            if (const auto item = v.as<vo::exchange::SpecialItemVO>()) goods = goods + item->title + u" ";
    commoditiesText->setText(goods);
    profitText->setText(rt::numberToString(trade->profit));
}

void ExchangeRecordItem::onPurchaseClick(rt::MouseEvent&) { sailTo(_purchaseHarborSimpleVO, _purchaseHarborTitle); }
void ExchangeRecordItem::onSellClick(rt::MouseEvent&) { sailTo(_sellHarborSimpleVO, _sellHarborTitle); }

// Both harbour links end here. A discovered harbour takes precedence; the notice is for the other
// case alone.
void ExchangeRecordItem::sailTo(const rt::Ref<vo::discover::DiscoverSimpleHarborVO>& harbor, const rt::String& title) {
    if (!data().as<vo::discover::TradeSimpleVO>()) return;
    if (harbor) {
        // Without a navigation screen the click ends silently: the return below is reached either
        // way, so no notice claims that the harbour is undiscovered.
        if (const auto chart = common::Common::ui()->iNavigate()) chart->onSailHandler(harbor);
        return;
    }
    // The kept title is put into the placeholder of the notice's text.
    net::ResultManager::getInstance()->addSingleData(rt::Value(utils::StringUtil::substitute(lang(u"200129"), title)), u"");
}

void ExchangeRecordItem::onDeleteClick(rt::MouseEvent&) {
    if (!data().as<vo::discover::TradeSimpleVO>()) return;
    // Nothing is deleted here; the request depends on the button reported to onDeleteClose.
    components::Alert::show(lang(u"200133"), components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
                            rt::weakly(this, &E::onDeleteClose), true, 0, u"alert3", u"");
}

// The route is read from the row again, not carried over from the click, so the request names
// whatever route the row holds when the dialog closes. An answer other than OK, or a row without a
// route by then, sends nothing.
void ExchangeRecordItem::onDeleteClose(events::core::CloseEvent& e) {
    const auto trade = data().as<vo::discover::TradeSimpleVO>();
    if (!trade || rt::toString(e.detail) != components::Alert::OK()) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_NAVIGATE,
        rt::make<events::navigate::NavigateDeleteHistoryEvent>(trade->purchase_harbor_id, trade->sell_harbor_id));
}

// Unlike the deletion, the trade remembers its route at the click, so new row data arriving during
// the cool-down checks does not change what is traded. If a check never calls back, obj stays set
// until the next click replaces it.
void ExchangeRecordItem::onCoinClick(rt::MouseEvent&) {
    obj = data().as<vo::discover::TradeSimpleVO>();
    if (!obj) return;
    const auto navigate = coolDownOf(true);
    std::uint32_t ordinal = 0;
    if (!firstOrdinal(navigate, ordinal)) return;
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"200100"), navigate, gameUI::cdList::NavigateCD::LEFT_TIME(),
                                                       CoolDownSimpleVO::NAVIGATE_TYPE, ordinal,
                                                       rt::weakly(this, &E::requestFun), true);
}

// First answer of the chain. The flag is stored because the event needs it together with the one
// that requestFun2 receives.
void ExchangeRecordItem::requestFun(bool autoCD) {
    auto_cd = autoCD;
    const auto trade = coolDownOf(false);
    std::uint32_t ordinal = 0;
    if (!firstOrdinal(trade, ordinal)) return;
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"1500100"), trade, 0, CoolDownSimpleVO::TRADE_TYPE, ordinal,
                                                       rt::weakly(this, &E::requestFun2), true);
}

// Last step of the chain. Since obj is cleared after sending, a repeated callback finds it null
// and sends no second trade for the same click.
void ExchangeRecordItem::requestFun2(bool autoToken) {
    auto_token = autoToken;
    if (!obj) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_NAVIGATE, rt::make<events::navigate::NavigateAutoTradeEvent>(
                                            obj->purchase_harbor_id, obj->sell_harbor_id, auto_cd, auto_token));
    obj = nullptr;
}

}  // namespace game::module::navigate
