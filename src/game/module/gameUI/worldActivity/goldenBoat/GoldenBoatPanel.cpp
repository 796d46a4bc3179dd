/*
 * Runs the purchase panel from the golden-boat record and a set of ships. setValue hands the price
 * and confirmFunction to the base panel and binds the model; from then on setList fills the list
 * and pager, and selectChange keeps the chosen ship in selectShip. confirmFunction sends the
 * purchase and locks OK until purchaseEnded. startup and reset bracket each showing: listeners
 * made in the first are dropped in the second, together with the bindings and the selection, while
 * a pending purchase outlives the closing.
 */
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/ServiceList.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/FleetTakeGoldenBoatEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::worldActivity::goldenBoat {

RT_DEFINE_CLASS(GoldenBoatPanel, "game.module.gameUI.worldActivity.goldenBoat.GoldenBoatPanel") {
    c.var(u"shipImg", &GoldenBoatPanel::shipImg)
        .var(u"girlMc", &GoldenBoatPanel::girlMc)
        .var(u"shipName", &GoldenBoatPanel::shipName)
        .var(u"girlName", &GoldenBoatPanel::girlName);
}

using common::CommonNew;
using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;

namespace {

// Called by the constructor alone, so the language at that moment picks the title.
rt::String panelTitle() { return lang(CommonNew::language() == CommonNew::ZH_CN ? u"2900001" : u"2900008"); }

void setShown(const rt::Ref<rt::DisplayObject>& view, bool visible) {
    view->setVisible(visible);
}

}  // namespace

void GoldenBoatPanel::show(const rt::Value& value) { open<GoldenBoatPanel>(value); }

void GoldenBoatPanel::ownedShipMessage(const vo::shipyard::ShipSimpleVO& ship) {
    // The title goes into HTML text, so it is escaped first; otherwise a < or & in it would be
    // read as markup.
    const rt::String title = com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(ship.title);
    const rt::String text = utils::StringUtil::substitute(
        lang(u"2900005"), {rt::Value(rt::String(u"<font color='#") + vo::item::ItemBasicVO::rareColorString(ship.rare) +
                                     u"'>" + title + u"</font>")});
    net::ResultManager::getInstance()->addSingleData(rt::Value(text), u"");
}

GoldenBoatPanel::GoldenBoatPanel(Token)
    : BuyBasicSinglePanel(panelTitle(), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {
    setName(u"GoldenBoatPanel");
}

void GoldenBoatPanel::onCreated(Token) {
    using Kind = ui::Layout::Kind;
    // Kept as a member because selectChange reads the portrait's coordinates from it long after
    // the build.
    config = ui::Layout::of(common::Constants::UIC_GAME_UI(),
                            CommonNew::language() == CommonNew::JP ? u"goldenBoat/shipDetailjp" : u"goldenBoat/shipDetail");
    // Both builds must come before the code below, which uses girlMc, girlName and okBtn without a
    // null check.
    config.build(*body, *this, {Kind::DisplayObject});
    config.build(*this, *this, {Kind::StaticText, Kind::Text, Kind::Button});
    _main = model::MainModelLocator::getInstance()->main;
    // The 3 by 2 grid has six cells, the same number as shipEachNum. Change both together, or the
    // page slices no longer match the cells.
    _list = config.place(rt::make<List>(3, 2, &shipyard::ShipItem::staticClassInfo(), 0, 4, u"", false), u"shipList", *this);
    _shipPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"shipPage", *this);
    if (_main) {  // a bare fixture may run without the model
        _bindings.setter(_main, u"ships", [this](const rt::Value& v) { setList(v.as<utils::IHashMap>()); });
        _bindings.setter(_main, u"selectShip",
                         [this](const rt::Value& v) { selectChange(v.as<vo::shipyard::ShipSimpleVO>()); });
        _bindings.unbind();  // bound while the panel is shown
    }
    // The portrait and its name stay hidden until selectChange finds a partner in the record.
    setShown(girlMc, false);
    setShown(girlName, false);
    reviewBySize(WIDTH, HEIGHT);
    okBtn->setLabel(lang(u"810308"));
}

rt::Ref<vo::main::WorldGameVO> GoldenBoatPanel::record() const {
    return _main ? _main->goldenBoatWorldGameSimpleVO() : nullptr;
}

// Can run again while the panel is open; the price, the VIP text and the state of OK are then
// taken afresh from the record.
void GoldenBoatPanel::setValue(const rt::Value& value) {
    const auto boat = record();
    if (!boat) return;  // the offer's record must exist: nothing shows without it
    BuyBasicSinglePanel::setValue(rt::Value(purchaseRequest(this, &GoldenBoatPanel::confirmFunction, rt::toInt32(rt::Value(boat->buy_gold)),
                                                            {.payType = QD_TYPE, .noAutoBuy = true, .keepOpen = true})));
    reviewBySize(WIDTH, HEIGHT);
    _bindings.bind();
    if (!CommonNew::is_QQ()) {
        tipTextField->setHtmlText(utils::StringUtil::substitute(lang(u"010619"), {rt::Value(boat->require_vip)}));
        tipTextField->setVisible(true);
    }
    // Opening without a value puts the pager at page 1 of 1.
    if (value.isNull()) {
        _shipPage->setCurrentPage(1);
        _shipPage->setPageNum(1);
    }
    // reset does not clear the pending flag, so a panel closed and reopened before the reply still
    // has OK disabled.
    okBtn->setEnabled(!_purchasePending);
}

void GoldenBoatPanel::showForBattle(const rt::Ref<utils::HashMap>& ships) {
    setList(ships);
    // setList may have stored the first ship in selectShip directly, which does not place the
    // portrait; passing it through selectChange does. A null selection is ignored there.
    selectChange(selectShip);
    // The flag keeps repeated calls from adding the pick listener twice. reset clears the flag and
    // the listener together, so the next showing can add it again.
    if (!_picksInPanel) {
        _picksInPanel = true;
        _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &GoldenBoatPanel::shipSelectChangeHandler);
    }
}

// Takes the whole set, not one page: shipData is what shipPageChange slices later. A null or empty
// set still replaces the list's data, but leaves the pager and selectShip as they were.
void GoldenBoatPanel::setList(const rt::Ref<utils::IHashMap>& value) {
    _list->setData(value);
    shipData = value;
    if (!value || value->length() == 0) return;
    _list->setSelectedIndex(0);
    // Fills only an empty selection, so a ship chosen earlier survives a refresh of the list even
    // though the highlight returns to the first cell.
    if (!selectShip) selectShip = _list->selectedItem().as<vo::shipyard::ShipSimpleVO>();
    _shipPage->setCurrentPage(1);
    const auto n = static_cast<std::int32_t>(value->length());
    const auto each = static_cast<std::int32_t>(shipEachNum);
    // Rounds up to whole pages: 12 ships give 12 / 6 = 2 pages, and 13 give 2 + 1 = 3.
    _shipPage->setPageNum(n % each == 0 ? n / each : n / each + 1);
}

// Stores the ship before looking at the partner, so a selection counts for the purchase even when
// the record names no partner. In that case the portrait is not touched.
void GoldenBoatPanel::selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value) {
    if (!value) return;
    selectShip = value;
    const auto boat = record();
    if (!boat || boat->partner_id.isEmpty()) return;
    const auto place = config.entry(u"config");
    girlMc->setX(rt::toNumber(place.key(u"girlX")));
    girlMc->setY(rt::toNumber(place.key(u"girlY")));
    setShown(girlMc, true);
    setShown(girlName, true);
    girlName->setX(rt::toNumber(place.key(u"girlNameX")));
    girlName->setY(rt::toNumber(place.key(u"girlNameY")));
}

// The event carries the cell's renderer, and the ship is the renderer's data.
void GoldenBoatPanel::shipSelectChangeHandler(ListEvent& e) {
    const auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    if (render) selectChange(render->data().as<vo::shipyard::ShipSimpleVO>());
}

void GoldenBoatPanel::shipPageChange(events::core::PageEvent& e) {
    _shipPage->setCurrentPage(e.currentPage);
    // The slice goes straight to the list. Through setList it would overwrite shipData, leaving
    // one page as the whole set, and send the pager back to page 1.
    _list->setData(utils::PagesUtil::getCurrentPageData(shipData, static_cast<std::int32_t>(shipEachNum), e.currentPage));
    _list->setSelectedIndex(0);
}

// Needs a selected ship as well as the record, although the request carries only the record's
// game_id; the ship itself serves the owned-ship message.
void GoldenBoatPanel::confirmFunction() {
    const auto boat = record();
    if (_purchasePending || !selectShip || !boat) return;
    if (utils::WorldGameActivityManager::getInstance()->isHasGoldenBoat()) {
        ownedShipMessage(*selectShip);
        return;
    }
    // Set before the dispatch, so that a purchaseEnded called during it is not overwritten
    // afterwards.
    _purchasePending = true;
    okBtn->setEnabled(false);
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::fleet::FleetTakeGoldenBoatEvent>(rt::toString(rt::Value(boat->game_id))));
    // No request went out (the request lock): nothing will answer, so OK works again.
    if (!net::Service::getInstance(common::ServiceList::FLEET_TAKE_GOLDEN_BOAT.channelText())->pending()) purchaseEnded();
}

// Can be called more than once without harm, as it only restores the idle state.
void GoldenBoatPanel::purchaseEnded() {
    _purchasePending = false;
    okBtn->setEnabled(true);
}

void GoldenBoatPanel::cancelHandler(rt::MouseEvent* e) { click_closeBtn(e); }

void GoldenBoatPanel::shipItemMouseOverHandler(rt::MouseEvent&) {
    if (selectShip) ShipInfoToolTip::getInstance()->setData(selectShip);
}

void GoldenBoatPanel::shipItemMouseOutHandler(rt::Event&) {
    // Uses existing() so that leaving the picture does not create a tip just to close it.
    if (auto tip = ShipInfoToolTip::existing()) tip->removeEvent(rt::null);
}

void GoldenBoatPanel::postMouseOverHandler(rt::MouseEvent&) {
    const auto boat = record();
    if (!boat) return;
    const auto partners = activity::ActivityIcon::staticTable(&common::StaticData::partnersStaticData);
    // The record holds only the partner's id; the tip's data comes from the static table. Without
    // the table or the row no tip opens.
    const auto partner =
        partners ? partners->getValueByKey(rt::Value(boat->partner_id)).as<vo::inn::RecruitPartnerSimpleVO>() : nullptr;
    if (partner) partners::PatnerTipPanel::getInstance()->setBaseData(partner);
}

void GoldenBoatPanel::postMouseOutHandler(rt::MouseEvent&) {
    if (auto tip = partners::PatnerTipPanel::existing()) tip->removeEvent(rt::null);
}

// These listeners belong to one showing. They go into _shownListeners, which reset empties, so
// reopening the panel does not stack them.
void GoldenBoatPanel::startup() {
    BuyBasicSinglePanel::startup();
    if (auto s = stage()) s->setFocus(self<rt::InteractiveObject>());
    // A list item's roll-over is no mouse event: it shows no tip, its roll-out closes one.
    _shownListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &GoldenBoatPanel::shipItemMouseOutHandler);
    _shownListeners.on(*_shipPage, events::core::PageEvent::FLIP, this, &GoldenBoatPanel::shipPageChange);
    _shownListeners.on(*girlMc, rt::MouseEvent::MOUSE_OVER, this, &GoldenBoatPanel::postMouseOverHandler);
    _shownListeners.on(*girlMc, rt::MouseEvent::MOUSE_OUT, this, &GoldenBoatPanel::postMouseOutHandler);
    _shownListeners.on(*shipImg, rt::MouseEvent::MOUSE_OVER, this, &GoldenBoatPanel::shipItemMouseOverHandler);
    _shownListeners.on(*shipImg, rt::MouseEvent::MOUSE_OUT, this, &GoldenBoatPanel::shipItemMouseOutHandler);
}

void GoldenBoatPanel::reset() {
    BuyBasicSinglePanel::reset();
    // Lets the next showing take its first ship again, since setList fills only an empty
    // selection.
    selectShip = nullptr;
    setShown(girlMc, false);
    setShown(girlName, false);
    // Once the listeners are cleared, no mouse-out can reach this panel to close the partner tip,
    // so it is closed here.
    if (auto tip = partners::PatnerTipPanel::existing()) tip->removeEvent(rt::null);
    _shownListeners.clear();
    _picksInPanel = false;
    unbindModel();
}

void GoldenBoatPanel::unbindModel() {
    _bindings.unbind();
}

}  // namespace game::module::gameUI::worldActivity::goldenBoat
