/*
 * Shows the player's ships page by page with the selected ship's values, equipment and cabins, and
 * sells that ship. The ships and the selection come from the main model through two bindings that
 * run from startup to reset. setList fills the page and selects its first ship, and selectChange
 * redraws the detail through a ShipDetailDisplay set up by display(). A sale runs from sellHandler
 * through a confirming alert to an event, and the tab itself removes nothing from the list.
 */
#include "game/module/shipyard/shipDetail/ShipDetailTab.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/shipbuilding/ShipSellEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/equipment/EquipmentPlace.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/EquipmentSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::module::shipyard::shipDetail {

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ItemRendererEvent;
using components::velmarComponents::events::ListEvent;
using fleet::equipment::EquipmentPlace;
using vo::shipyard::ShipSimpleVO;

RT_DEFINE_CLASS(ShipDetailTab, "game.module.shipyard.shipDetail.ShipDetailTab") {
    c.var(u"sellBtn", &ShipDetailTab::sellBtn)
        .var(u"levelText", &ShipDetailTab::levelText)
        .var(u"infoText", &ShipDetailTab::infoText)
        .var(u"skillText", &ShipDetailTab::skillText)
        .var(u"maxSailorText", &ShipDetailTab::maxSailorText)
        .var(u"maxAltText", &ShipDetailTab::maxAltText)
        .var(u"maxSupplyText", &ShipDetailTab::maxSupplyText)
        .var(u"maxCargoText", &ShipDetailTab::maxCargoText)
        .var(u"priceText", &ShipDetailTab::priceText)
        .var(u"coinsIcon", &ShipDetailTab::coinsIcon)
        .constructible();
}

namespace {

// Closes the tip only if there is one, without creating it first; the two helpers below do the
// same.
void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent(rt::Value(true));
}
void closeItemTip() {
    if (auto tip = gameUI::ItemTipPanel::existing()) tip->removeEvent();
}
void closeOptions() {
    if (auto options = gameUI::chatnew::ChatUserOptionTipPanel::existing()) options->removeEvent(rt::Value(true));
}

void tipOf(const rt::Ref<rt::DisplayObject>& d, const rt::String& text) {
    if (d) utils::ToolTipUtil::getInstance(d)->setToolTip(text);
}

}  // namespace

ShipDetailTab::ShipDetailTab() {
    setName(u"shipDetailTab");
    _layout = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipDetailTab");
    _layout.build(*this, *this);
    // Six cells, 3 x 2, which is the page size that shipEachNum has to match.
    _list = _layout.place(rt::make<List>(3, 2, &ShipItem::staticClassInfo(), 0, 4), u"shipList", *this, u"list");
    _shipPage = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"shipPage", *this, u"shipPage");
    // The picture lies below the tab's texts and buttons, and takes no tap.
    shipImg = _layout.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    setChildIndex(shipImg, 0);
    shipImg->setMouseEnabled(false);
    shipImg->setMouseChildren(false);
    imgLIst = _layout.place(rt::make<List>(4, 5, &ShipSpace::staticClassInfo(), 5, 5), u"imgList", *this, u"imgList");
    // The four places are named after the equipment kind's constant and not after their layout
    // entry: the one laid out as "BowImg", for example, gets the name HEAD.
    aftercastle = _layout.place(rt::make<EquipmentPlace>(), u"aftercastle", *this, vo::fleet::EquipmentSimpleVO::POOP);
    bowImg = _layout.place(rt::make<EquipmentPlace>(), u"BowImg", *this, vo::fleet::EquipmentSimpleVO::HEAD);
    armor = _layout.place(rt::make<EquipmentPlace>(), u"armor", *this, vo::fleet::EquipmentSimpleVO::ARMOR);
    artillery = _layout.place(rt::make<EquipmentPlace>(), u"artillery", *this, vo::fleet::EquipmentSimpleVO::WEAPON);
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this, u"star");
    _main = model::MainModelLocator::getInstance()->main;

    _bindings.setter(_main, u"ships", [this](const rt::Value& v) { setList(v.as<utils::IHashMap>()); });
    _bindings.setter(_main, u"selectShip", [this](const rt::Value& v) { selectChange(v.as<ShipSimpleVO>()); });
    // The setters were only registered above; they stay off until startup, so that the hidden tab
    // does not follow the model.
    _bindings.unbind();

    ShipDetailDisplay::tipIcons(skillIcon, sailorIcon, dockIcon, artilleryIcon, defendIcon, speedIcon);
    tipOf(coinsIcon, lang(u"810406"));
    for (const auto& t : {tejiText, attackText, defendText, speedText, supplyText, sailorText, priceText})
        t->setTextType(u"htmlText");
    coinsIcon->setVisible(false);
}

// Made anew over the tab's parts on each call. Clearing and showing both come through here, so
// they work with the same options; an option set in one place only could leave a level, experience
// or price of the former ship standing.
ShipDetailDisplay ShipDetailTab::display() const {
    auto d = ShipDetailDisplay::of(*this);
    d.options.level = true;
    d.options.experience = true;
    d.options.salePrice = true;
    return d;
}

// ---- lifecycle ----

void ShipDetailTab::startup() {
    GameSprite::startup();
    _bindings.bind();
    // Fills the list from the ships already in the model. The selection need not be cleared first,
    // since setList replaces it with the first ship of the page in any case.
    setList(_main->ships());
    // On the stage, so that clicks outside the tab close the option menu as well; without a stage
    // this one listener is left out.
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &ShipDetailTab::stageClick);
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &ShipDetailTab::shipItemSelectedHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipDetailTab::shipOver);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipDetailTab::shipOut);
    // The four places share one pair of handlers, which tell the item apart by the event's data
    // and not by the sender.
    for (const auto& place : {artillery, armor, bowImg, aftercastle}) {
        _listeners.on(*place, ItemRendererEvent::ITEMRENDERER_ROLL_OVER, this, &ShipDetailTab::placeOver);
        _listeners.on(*place, ItemRendererEvent::ITEMRENDERER_ROLL_OUT, this, &ShipDetailTab::placeOut);
    }
    _listeners.on(*_shipPage, events::core::PageEvent::FLIP, this, &ShipDetailTab::shipPageChange);
    _listeners.on(*sellBtn, rt::MouseEvent::CLICK, this, &ShipDetailTab::sellHandler);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &ShipDetailTab::cancelHandler);
}

void ShipDetailTab::reset() {
    GameSprite::reset();
    // Comes before the model's selection is cleared, so that change no longer reaches
    // selectChange. This is why _selectShip and the display are emptied by hand below.
    _bindings.unbind();
    // Once the tab is gone no roll-out may follow, so an open tip has to be closed here, as the
    // ship's tip is further down.
    closeItemTip();
    _main->selectShip(nullptr);
    _list->setData(nullptr);
    _selectShip = nullptr;
    clear();
    // The next visit starts on the first page again.
    _shipPage->setCurrentPage(1);
    // Needed besides clear(), which calls only the display's clear and not its clearPlaces.
    display().clearPlaces();
    closeShipTip();
    closeOptions();
    imgLIst->removeChildren();
    // startup connects the handlers again on each visit, so a connection left here would make them
    // run twice.
    _listeners.clear();
}

// ---- the list ----

void ShipDetailTab::setList(const rt::Ref<utils::IHashMap>& value) {
    _shipData = rt::as<utils::HashMap>(value);
    if (!_shipData || _shipData->length() == 0) return;
    // 0 means no page is chosen yet; pages count from 1.
    if (_shipPage->currentPage() == 0) _shipPage->setCurrentPage(1);
    // Held in a local and written back after setPageNum, so that a new page count does not move
    // the player off the page, and the list is cut for the page the pager shows.
    const std::int32_t page = _shipPage->currentPage();
    _shipPage->setPageNum(utils::PagesUtil::pageCount(_shipData->length(), shipEachNum));
    _shipPage->setCurrentPage(page);
    _list->setData(utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, page));
    // The selection moves to the first ship of the shown page on every refill, whatever was
    // selected before. On page 2, at six a page, that is the seventh ship.
    auto ship = firstShip();
    _main->selectShip(ship);
    // Called directly as well, so the detail is drawn without relying on the binding to pass the
    // change on.
    selectChange(ship);
}

void ShipDetailTab::shipPageChange(events::core::PageEvent& e) {
    // The pager is set first because the next line reads the page from it; the ships are those
    // kept by the last setList.
    _shipPage->setCurrentPage(e.currentPage);
    showPage(_shipData, _shipPage->currentPage());
}

// Passes the touch on to the model; the detail follows when the selection changes there and the
// binding calls selectChange.
void ShipDetailTab::shipItemSelectedHandler(ListEvent& e) { ShipItem::touch(*_main, ShipItem::shipOf(e.data)); }

void ShipDetailTab::stageClick(rt::MouseEvent& e) {
    // The touch that opens the menu on a ship cell also arrives here as a stage click, so clicks
    // on the cells must not close it.
    if (!ShipItem::holds(e.target())) closeOptions();
}

// ---- the display ----

void ShipDetailTab::clear() { display().clear(); }

void ShipDetailTab::selectChange(const rt::Ref<ShipSimpleVO>& value) {
    const auto d = display();
    // Values and equipment are cleared even when a ship follows, so that a place the new ship
    // leaves empty does not keep the old item. A null ship stops after this and leaves the detail
    // empty.
    d.clear();
    d.clearPlaces();
    _selectShip = value;
    if (value) d.show(value);
}

// ---- the sale ----

void ShipDetailTab::sellHandler(rt::MouseEvent&) {
    if (!_selectShip) return;
    // Either field alone, if not 0, bars the sale with a message; only a ship with both at 0 gets
    // as far as the question.
    if (_selectShip->slot != 0 || _selectShip->route_id != 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"380023")));
        return;
    }
    using vo::item::ItemBasicVO;
    // Picks the colour code for the name: a rarity of 0 or 1 uses code 11, a higher one its own
    // number, so 3 stays 3.
    const std::int32_t code = _selectShip->rare <= 1 ? 11 : static_cast<std::int32_t>(_selectShip->rare);
    const rt::String name = ItemBasicVO::getColor(_selectShip->title, ItemBasicVO::rareColorString(code), true);
    // Two lines: the question with the ship's name in its rarity colour, then the price the player
    // gets, in a colour of its own.
    const rt::String text = utils::StringUtil::substitute(lang(u"610040"), rt::Value(name)) + u"\n" + lang(u"380101") +
                            u" " +
                            ItemBasicVO::getColor(utils::GameFormat::getMyriadNumber2(_selectShip->sell_price), u"0b7200");
    using components::Alert;
    // The alert can stay open longer than the tab lives. A weak reference lets the answer find out
    // that the tab is gone without keeping it alive.
    rt::Weak<ShipDetailTab> weak(this);
    Alert::show(text, Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                [weak](events::core::CloseEvent& e) {
                    auto tab = weak.lock();
                    // Goes on only for an explicit OK; an answer without a detail counts as a
                    // refusal. The ship is tested again because reset may have emptied _selectShip
                    // while the alert was open.
                    if (!tab || !tab->_selectShip || e.detail.isNullish() || rt::toString(e.detail) != Alert::OK())
                        return;
                    utils::GoogleGuideManager::getInstance()->sellShip = u"2";
                    // Only the ship's id is sent. The list changes when the model's ships do,
                    // through the binding to setList.
                    mvc::control::MvcEventDispatcher::dispatchEvent(
                        common::Constants::MAIN,
                        rt::make<events::shipyard::shipbuilding::ShipSellEvent>(tab->_selectShip->role_ship_id));
                },
                true, 0, u"alert3");
}

void ShipDetailTab::cancelHandler(rt::MouseEvent&) {
    // Closes all windows and not just this tab.
    common::Common::ui()->closeAllWindow();
}

// ---- hover tips ----

void ShipDetailTab::shipOver(ListEvent& e) {
    if (auto ship = ShipItem::shipOf(e.data)) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}
void ShipDetailTab::shipOut(ListEvent&) { closeShipTip(); }

void ShipDetailTab::placeOver(ItemRendererEvent& e) {
    // A place whose data is not an item of this class, such as an empty one, shows no tip.
    if (auto item = e.data.as<vo::fleet::EquipmentRoleSimpleVO>()) gameUI::ItemTipPanel::getInstance()->setData(item);
}
void ShipDetailTab::placeOut(ItemRendererEvent&) { closeItemTip(); }

}  // namespace game::module::shipyard::shipDetail
