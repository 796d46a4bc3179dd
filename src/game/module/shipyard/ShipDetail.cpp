/*
 * Shows one ship in full beside a paged ship list, and sells it on confirmation. In the player's
 * mode a choice in the list goes to the main model, whose binding brings it back to selectChange;
 * in the formation mode the list handler calls selectChange itself. Either way selectChange clears
 * the view, then fills it through ShipDetailDisplay, a bundle of references to the view's parts
 * that another view can build too. Bindings, selection handler and listeners live for one opening:
 * setValue and startup attach them and reset drops them. The display has to be cleared before each
 * show, because show only adds to it.
 */
#include "game/module/shipyard/ShipDetail.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/shipbuilding/ShipSellEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/captain/CaptainItem.h"
#include "game/module/fleet/equipment/EquipmentPlace.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/components/Button.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/EquipmentSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "rt/Array.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::module::shipyard {

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ItemRendererEvent;
using components::velmarComponents::events::ListEvent;
using fleet::equipment::EquipmentPlace;
using vo::item::ItemStuffVO;
using vo::shipyard::ShipSimpleVO;

// The layout stores its parts through these names, so a part renamed in the layout has to be
// renamed here too, or its field stays null.
RT_DEFINE_CLASS(ShipDetail, "game.module.shipyard.ShipDetail") {
    c.var(u"sellBtn", &ShipDetail::sellBtn)
        .var(u"cancelBtn", &ShipDetail::cancelBtn)
        .var(u"nameText", &ShipDetail::nameText)
        .var(u"tejiText", &ShipDetail::tejiText)
        .var(u"levelText", &ShipDetail::levelText)
        .var(u"sailorText", &ShipDetail::sailorText)
        .var(u"supplyText", &ShipDetail::supplyText)
        .var(u"speedText", &ShipDetail::speedText)
        .var(u"attackText", &ShipDetail::attackText)
        .var(u"defendText", &ShipDetail::defendText)
        .var(u"infoText", &ShipDetail::infoText)
        .var(u"skillText", &ShipDetail::skillText)
        .var(u"maxSailorText", &ShipDetail::maxSailorText)
        .var(u"maxAltText", &ShipDetail::maxAltText)
        .var(u"maxSupplyText", &ShipDetail::maxSupplyText)
        .var(u"maxCargoText", &ShipDetail::maxCargoText)
        .var(u"stuffText", &ShipDetail::stuffText)
        .var(u"spiritTitleText", &ShipDetail::spiritTitleText)
        .var(u"skillIcon", &ShipDetail::skillIcon)
        .var(u"sailorIcon", &ShipDetail::sailorIcon)
        .var(u"dockIcon", &ShipDetail::dockIcon)
        .var(u"speedIcon", &ShipDetail::speedIcon)
        .var(u"artilleryIcon", &ShipDetail::artilleryIcon)
        .var(u"defendIcon", &ShipDetail::defendIcon)
        .staticInstance();
}

namespace {

// Bare hex digits, the form in which getValueByCategory takes the colour of a bonus.
const char16_t* const BONUS_COLOUR = u"0b7200";

// Takes a double so that one helper serves the whole-number fields and the computed sums; a 32-bit
// value converts to it exactly.
rt::String digits(double n) { return rt::numberToString(n); }

// This and the three closers below go through existing(), which may give null, so that closing a
// tip does not build its panel just to dismiss it. The hover handlers use getInstance() instead.
void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
}
void closeItemTip() {
    if (auto tip = gameUI::ItemTipPanel::existing()) tip->removeEvent();
}
void closeBlessTip() {
    if (auto tip = gameUI::ItemBlessTipPanel::existing()) tip->removeEvent();
}
void closeOptions() {
    if (auto options = gameUI::chatnew::ChatUserOptionTipPanel::existing()) options->removeEvent();
}

void tipOf(const rt::Ref<rt::DisplayObject>& d, const rt::String& text) {
    if (d) utils::ToolTipUtil::getInstance(d)->setToolTip(text);
}

// A list event carries the cell, not the ship, so the ship is taken from the cell's data. The
// result is null when the value is no ShipItem or the cell holds no ship.
rt::Ref<ShipSimpleVO> shipOf(const rt::Value& cell) {
    auto item = cell.as<ShipItem>();
    return item ? item->data().as<ShipSimpleVO>() : nullptr;
}

// Maps a formation id to the name of its skill picture: 6 gives sf_zlz_50 and 13 gives sf_xhz_50.
// Ids outside 6 to 13 give an empty name.
rt::String iconString(std::int32_t id) {
    switch (id) {
        case 6: return u"sf_zlz_50";
        case 7: return u"sf_gxz_50";
        case 8: return u"sf_szz_50";
        case 9: return u"sf_byz_50";
        case 10: return u"sf_skz_50";
        case 11: return u"sf_yjz_50";
        case 12: return u"sf_tzz_50";
        case 13: return u"sf_xhz_50";
        default: return u"";
    }
}

}  // namespace

ShipDetail::ShipDetail(Token) : SinglePanel(lang(u"380016"), common::WindowName::SHIP_DETAIL_WINDOW, 700, 350) {}

// Builds the parts and registers the bindings; event listeners wait for startup, because reset
// drops them at each closing.
void ShipDetail::onCreated(Token) {
    blessBG = rt::make<rt::Sprite>();
    blessBG->setName(u"blessBG");
    _layout = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipDetail");
    // Has to come before the code below, which uses the fields that this call fills, such as
    // sellBtn, the icons and the texts.
    _layout.build(*this, *this);
    _main = model::MainModelLocator::getInstance()->main;
    // The 3 by 2 cells hold as many ships as shipEachNum says (6). The two have to change
    // together, or a page would no longer fit the list.
    _list = _layout.place(rt::make<List>(3, 2, &ShipItem::staticClassInfo(), 0, 4), u"shipList", *this, u"list");
    _shipPage = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"shipPage", *this, u"shipPage");
    shipImg = _layout.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    // The picture lies under the sell and cancel buttons, and takes no tap: one on it goes to them.
    if (sellBtn && sellBtn->parent().get() == this) addChildAt(shipImg, getChildIndex(sellBtn));
    shipImg->setMouseEnabled(false);
    shipImg->setMouseChildren(false);
    imgLIst = _layout.place(rt::make<List>(4, 5, &ShipSpace::staticClassInfo(), 5, 5), u"imgList", *this, u"imgList");
    // The four places are named by the same constants that ShipDetailDisplay::show compares with
    // an item's place.
    aftercastle = _layout.place(rt::make<EquipmentPlace>(), u"aftercastle", *this, vo::fleet::EquipmentSimpleVO::POOP);
    bowImg = _layout.place(rt::make<EquipmentPlace>(), u"BowImg", *this, vo::fleet::EquipmentSimpleVO::HEAD);
    armor = _layout.place(rt::make<EquipmentPlace>(), u"armor", *this, vo::fleet::EquipmentSimpleVO::ARMOR);
    artillery = _layout.place(rt::make<EquipmentPlace>(), u"artillery", *this, vo::fleet::EquipmentSimpleVO::WEAPON);
    // Positioned by hand rather than by the layout, and hidden until showForBattle gets a
    // formation id of at least 1.
    formationIcon = rt::make<rt::Sprite>();
    formationIcon->setName(u"formationIcon");
    formationIcon->setX(108);
    formationIcon->setY(230);
    formationIcon->setVisible(false);
    addChild(formationIcon);
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this, u"star");

    _bindings.setter(_main, u"ships", [this](const rt::Value& v) { setList(v.as<utils::IHashMap>()); });
    _bindings.setter(_main, u"selectShip", [this](const rt::Value& v) { selectChange(v.as<ShipSimpleVO>()); });
    // Stops both bindings straight after registering them, so that changes in the main model do
    // not reach a panel that is not open. setValue binds them and reset stops them again.
    _bindings.unbind();

    ShipDetailDisplay::tipIcons(skillIcon, sailorIcon, dockIcon, artilleryIcon, defendIcon, speedIcon);
    // These nine fields are the ones that get their content through setHtmlText in this panel's
    // mode; the others take plain text.
    for (const auto& t : {levelText, tejiText, attackText, defendText, speedText, supplyText, sailorText, stuffText,
                          spiritTitleText})
        t->setTextType(u"htmlText");

    // Added after the layout's parts, so it lies above tejiText and receives the pointer in its
    // place.
    addChild(blessBG);
    _captainItem = rt::make<fleet::captain::CaptainItem>();
    _captainItem->setName(u"captainItem");
    _captainItem->setX(280);
    _captainItem->setY(290);
    _captainItem->setVisible(false);
    addChild(_captainItem);
}

// ---- opening ----

void ShipDetail::show(const rt::Value& value) {
    PanelBase::open<ShipDetail>(value);
}

// Rarity 1 has no case of its own and gets the default white. The ship's name in the display takes
// its colour from ItemBasicVO::rareColor, so a change here does not reach it.
std::uint32_t ShipDetail::rareColor(std::int32_t rare) {
    switch (rare) {
        case 2: return 0x36C411;
        case 3: return 0x00A2FF;
        case 4: return 0xCD91FF;
        case 5: return 0xF01F73;
        default: return 0xFFFFFF;
    }
}

// Goes back to page 1 with each new count, since the page shown before may lie beyond the end of a
// shorter list.
void ShipDetail::setPages(std::int32_t count) {
    _shipPage->setPageNum(count);
    _shipPage->setCurrentPage(1);
}

// Starts the mode that the value asks for. A null value only binds and resets the pages, leaving
// the list and the ship to the showForBattle call that follows.
void ShipDetail::setValue(const rt::Value& value) {
    SinglePanel::setValue(value);
    _bindings.bind();
    if (value.isNullish()) {
        setPages(1);
        return;
    }
    selectShip = value.as<ShipSimpleVO>();
    const auto ships = _main->ships();
    shipData = ships;
    // The old handler goes before the list is refilled and the new one comes after the ship is
    // shown, so a selection event raised in between reaches neither.
    _selection.clear();
    _list->setData(ships);
    _main->selectShip(selectShip);
    setPages(utils::PagesUtil::pageCount(ships ? ships->length() : 0, shipEachNum));
    // When the value holds no ship, the first of the player's ships is shown, and selectChange
    // makes it selectShip. With no ships at all the display stays empty.
    auto shown = selectShip;
    if (!shown && ships && ships->length() > 0) shown = ships->getValueByIndex(0).as<ShipSimpleVO>();
    selectChange(shown);
    _selection.on(*_list, ListEvent::ITEM_SELECTED, this, &ShipDetail::shipItemSelectedHandler);
}

// Expects a preceding setValue(null), which binds. A ship already in selectShip is kept; otherwise
// setList picks the first of the formation.
void ShipDetail::showForBattle(const rt::Ref<utils::HashMap>& value, std::int32_t formation_id) {
    _selection.clear();
    setList(value);
    _main->selectShip(selectShip);
    // Called directly, so that the display is filled even if the main model already held this ship
    // and its binding has nothing to report.
    selectChange(selectShip);
    _selection.on(*_list, ListEvent::ITEM_SELECTED, this, &ShipDetail::shipSelectChangeHandler);
    if (formation_id < 1) {
        formationIcon->setVisible(false);
        return;
    }
    formationIcon->setVisible(true);
    // The sprite is reused from one formation to the next, so the earlier picture has to go or the
    // two would lie on each other.
    formationIcon->removeChildren();
    formationIcon->addChild(
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getSkillPic(iconString(formation_id)), 36, 36, true, false));
}

// Runs both for a formation and, through the binding, whenever the main model's ships change.
// shipData keeps the whole map, because after a page flip the list holds only one page of it.
void ShipDetail::setList(const rt::Ref<utils::IHashMap>& value) {
    _list->setData(value);
    shipData = rt::as<utils::HashMap>(value);
    if (!value || value->length() == 0) return;
    _list->setSelectedIndex(0);
    // Fills only a missing choice, so a refill does not replace the ship the panel was opened for.
    // It needs the index set just above, from which selectedItem follows.
    if (!selectShip) selectShip = _list->selectedItem().as<ShipSimpleVO>();
    setPages(utils::PagesUtil::pageCount(value->length(), shipEachNum));
}

void ShipDetail::setParentBind(bool value) {
    for (const auto& b : parentBindArray) {
        if (!b || !b->_sHost) continue;  // its owner has gone and cleared it
        if (value)
            b->bind();
        else
            b->unbind();
    }
}

// Binds the opener's bindings before the list of them is emptied; in the other order there would
// be nothing left to bind. Emptying it keeps a later opening from binding them again.
void ShipDetail::click_closeBtn(rt::MouseEvent* e) {
    SinglePanel::click_closeBtn(e);
    setParentBind(true);
    parentBindArray.clear();
}

// Attaches the listeners of one opening; reset drops them together. The layout has to supply
// sellBtn, cancelBtn, stuffText and spiritTitleText, since each is dereferenced here.
void ShipDetail::startup() {
    SinglePanel::startup();
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &ShipDetail::stageClick);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipDetail::shipOver);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipDetail::shipOut);
    for (const auto& place : {artillery, armor, bowImg, aftercastle}) {
        _listeners.on(*place, ItemRendererEvent::ITEMRENDERER_ROLL_OVER, this, &ShipDetail::placeOver);
        _listeners.on(*place, ItemRendererEvent::ITEMRENDERER_ROLL_OUT, this, &ShipDetail::placeOut);
    }
    _listeners.on(*_shipPage, events::core::PageEvent::FLIP, this, &ShipDetail::shipPageChange);
    _listeners.on(*sellBtn, rt::MouseEvent::CLICK, this, &ShipDetail::sellClicked);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &ShipDetail::cancelClicked);
    _listeners.on(*blessBG, rt::MouseEvent::MOUSE_OVER, this, &ShipDetail::blessOver);
    // One handler serves the blessing area, the stuff text and the spirit text, because all three
    // show their tip in the same ItemBlessTipPanel.
    _listeners.on(*blessBG, rt::MouseEvent::MOUSE_OUT, this, &ShipDetail::blessTipOut);
    _listeners.on(*stuffText, rt::MouseEvent::MOUSE_OVER, this, &ShipDetail::stuffOver);
    _listeners.on(*stuffText, rt::MouseEvent::MOUSE_OUT, this, &ShipDetail::blessTipOut);
    _listeners.on(*spiritTitleText, rt::MouseEvent::MOUSE_OVER, this, &ShipDetail::spiritOver);
    _listeners.on(*spiritTitleText, rt::MouseEvent::MOUSE_OUT, this, &ShipDetail::blessTipOut);
    _listeners.on(*_captainItem, rt::MouseEvent::MOUSE_OVER, this, &ShipDetail::captainOver);
    _listeners.on(*_captainItem, rt::MouseEvent::MOUSE_OUT, this, &ShipDetail::captainOut);
}

// Undoes an opening. With selectShip null, a sale question still on screen finds no ship when it
// is answered and sends nothing, and the next opening does not inherit the choice.
void ShipDetail::reset() {
    SinglePanel::reset();
    selectShip = nullptr;
    closeItemTip();
    closeShipTip();
    closeOptions();
    _listeners.clear();
    clear();
    clearPlaces();
    _bindings.unbind();
    _selection.clear();
}

// ---- the list ----

void ShipDetail::shipItemSelectedHandler(ListEvent& e) {
    // Writes only to the main model; the selectShip binding then calls selectChange. An empty cell
    // is ignored, so the ship shown stays.
    auto ship = shipOf(e.data);
    if (!ship) return;
    closeShipTip();
    _main->selectShip(ship);
}

// Shows the ship itself instead of relying on the binding. An empty cell gives null here, which
// empties the display.
void ShipDetail::shipSelectChangeHandler(ListEvent& e) {
    auto ship = shipOf(e.data);
    _main->selectShip(ship);
    selectChange(ship);
}

// Cuts the page out of shipData, not out of the list, which may already hold just a slice. The
// first entry of the new page becomes the selected one.
void ShipDetail::shipPageChange(events::core::PageEvent& e) {
    _shipPage->setCurrentPage(e.currentPage);
    _list->setData(utils::PagesUtil::getCurrentPageData(shipData, shipEachNum, _shipPage->currentPage()));
    _list->setSelectedIndex(0);
}

// ---- the sale ----

void ShipDetail::sellHandler(rt::MouseEvent*) {
    if (!selectShip) return;
    // A non-zero slot means the ship is in a fleet and a non-zero route_id that it is on a trade
    // route; one of them is enough to refuse the sale before anything is asked.
    if (selectShip->slot != 0 || selectShip->route_id != 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"380023")));
        return;
    }
    using components::Alert;
    const rt::String text = utils::StringUtil::substitute(lang(u"610040"), rt::Value(selectShip->title)) + u"\n" +
                            utils::StringUtil::substitute(lang(u"610041"), rt::Value(digits(selectShip->sell_price)));
    // The alert can outlive the panel, so its callback holds a weak reference and does nothing
    // once the panel is gone.
    rt::Weak<ShipDetail> weak(this);
    Alert::show(text, Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                [weak](events::core::CloseEvent& e) {
                    auto panel = weak.lock();
                    // Cancel, a closing without a detail and a panel that has been reset all end
                    // here; only OK goes on to the sale.
                    if (!panel || !panel->selectShip || e.detail.isNullish() || rt::toString(e.detail) != Alert::OK())
                        return;
                    mvc::control::MvcEventDispatcher::dispatchEvent(
                        common::Constants::MAIN,
                        rt::make<events::shipyard::shipbuilding::ShipSellEvent>(panel->selectShip->role_ship_id));
                },
                true, 0, u"alert3");
}

// ---- the display ----

ShipDetailDisplay ShipDetail::display() const {
    // Made anew at each call, so it picks up the parts as they are now. It holds references to
    // them, not copies, so what is done through it happens to the panel's own parts.
    auto d = ShipDetailDisplay::of(*this);
    // The panel's picture fits between the values above it and the panel's bottom edge.
    d.options.pictureSize = 140;
    return d;
}

void ShipDetail::clearPlaces() { display().clearPlaces(); }

void ShipDetail::clear() {
    display().clear();
    // selectChange makes a new card for each ship, so the old one is taken off here, or cards
    // would pile up. The parent check skips a card that is no longer on the panel.
    if (_shipicon && _shipicon->parent().get() == this) removeChild(_shipicon);
}

// The single way to put a ship on the panel. The equipment places are cleared separately, because
// clear leaves them alone.
void ShipDetail::selectChange(const rt::Ref<ShipSimpleVO>& value) {
    const auto d = display();
    clear();
    d.clearPlaces();
    if (!value) return;
    selectShip = value;
    d.show(value);
    if (tejiText) initBlessBg();
    // The card is a list entry reused on its own: its background and name are hidden, as the panel
    // already shows the name in nameText.
    _shipicon = _layout.place(rt::make<ShipItem>(), u"shipicon", *this, u"shipicon");
    if (_shipicon->bg2) _shipicon->bg2->setVisible(false);
    _shipicon->nameText->setVisible(false);
    _shipicon->clear();
    _shipicon->setData(rt::Value(value));
    const auto& partner = value->partner;
    // The captain appears only with a portrait to show; a ship without a partner also gets null
    // data, so the hover handler finds nobody.
    _captainItem->setVisible(partner && !partner->header.isEmpty());
    _captainItem->setData(partner ? rt::Value(partner) : rt::null);
}

// ---- the display shared with the detail tab ----

void ShipDetailDisplay::clearPlaces() const {
    for (const auto& place : {artillery, armor, bowImg, aftercastle}) place->clear();
}

// Checks the texts and coinsIcon because a view may lack some of them. The star, the cabins and
// the picture holder are used unchecked, so every view has to have them.
void ShipDetailDisplay::clear() const {
    for (const auto& t : {nameText, tejiText, levelText, skillText, sailorText, supplyText, speedText, attackText,
                          defendText, maxAltText, maxCargoText, maxSailorText, maxSupplyText, infoText, stuffText,
                          spiritTitleText, priceText})
        if (t) t->setText(u"");  // the last three are only in some views
    if (coinsIcon) coinsIcon->setVisible(false);  // only the detail tab has it
    star->setData(0);
    spaces->setData(nullptr);
    spaces->removeChildren();
    shipImg->removeChildren();
}

// Relies on an emptied display: equipment is set only for the places the ship fills, the spirit
// text only when there is spirit information, and the picture is added to what shipImg holds.
// Without clearing, the previous ship would show through.
void ShipDetailDisplay::show(const rt::Ref<ShipSimpleVO>& value) const {
    if (!value) return;
    star->setData(value->rare);
    nameText->setText(value->title);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(value->rare)));
    if (options.level)
        levelText->setText(digits(value->level));
    else
        levelText->setHtmlText(value->force.isNullish() ? rt::String() : rt::toString(value->force));
    infoText->setText(value->introduction);
    skillText->setText(value->magic);
    if (options.experience) {
        tejiText->setText(digits(value->experience));
    } else {
        // Adds up the experience of the ship's blessings: entries of 100 and 250 show 350. Entries
        // of another type are skipped, and a ship without blessings shows 0.
        double blessed = 0;
        if (value->blessings)
            for (int i = 0; i < value->blessings->length(); ++i)
                if (auto b = value->blessings->getValueByIndex(i).as<vo::church::BlessVO>()) blessed += b->experience;
        tejiText->setHtmlText(digits(blessed));
    }
    skillText->setToolTip(value->magic + u"\n" + value->magic_intro);
    maxAltText->setText(digits(value->max_artilleries));
    maxSailorText->setText(digits(value->max_sailor_room));
    maxSupplyText->setText(digits(value->max_supply_space));
    maxCargoText->setText(digits(value->max_cargo_space));
    if (options.salePrice) {
        if (priceText) {
            // The text has the formatted price, and the tip spells out the plain number.
            priceText->setHtmlText(utils::GameFormat::getMyriadNumber2(value->sell_price));
            priceText->setToolTip(utils::StringUtil::substitute(lang(u"380084"), rt::Value(digits(value->sell_price))));
        }
        if (coinsIcon) coinsIcon->setVisible(true);  // only the detail tab has it
    }
    if (stuffText)  // only the detail panel has it
        stuffText->setHtmlText(value->stuffs && value->stuffs->length() > 0 ? lang(u"710121") : rt::String());
    showValues(*value, attackText, defendText, speedText, supplyText, sailorText);
    if (value->equipments)
        for (int i = 0; i < value->equipments->length(); ++i) {
            auto item = value->equipments->getValueByIndex(i).as<vo::fleet::EquipmentRoleSimpleVO>();
            if (!item) continue;
            const rt::String place = item->place;
            using vo::fleet::EquipmentSimpleVO;
            // The place decides the part: WEAPON goes to artillery, HEAD to bowImg, POOP to
            // aftercastle. The last arm is a temporary, so the whole chain yields a new reference,
            // which the const reference keeps alive to the end of the loop body.
            const auto& slot = place == EquipmentSimpleVO::WEAPON ? artillery
                               : place == EquipmentSimpleVO::ARMOR ? armor
                               : place == EquipmentSimpleVO::HEAD  ? bowImg
                               : place == EquipmentSimpleVO::POOP  ? aftercastle
                                                                   : rt::Ref<EquipmentPlace>();
            if (slot) slot->setData(item);  // no place for an unknown one
        }
    shipImg->addChild(
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(value->name), options.pictureSize,
                                         options.pictureSize, true, false));
    // Set on the holder rather than the loader, so it applies whenever the picture arrives.
    shipImg->setAlpha(0.5);
    // Sorts the ship's own array in place, before the list takes it. NUMERIC matters from two
    // digits on: category 10 comes after 9, where a text sort would put it before 2.
    if (value->spaces) value->spaces->sortOn(rt::Value(u"sort_category_id"), rt::Value(double(rt::Array::NUMERIC)));
    spaces->setData(value->spaces);
    ShipItem::markShown(*ships, *value);
    if (value->spirit_info && spiritTitleText)
        spiritTitleText->setHtmlText(lang(u"1400385") + u" " +
                                     vo::item::ItemBasicVO::getColor(digits(value->spirit_info->spirit_level), u"383838"));
}

void ShipDetailDisplay::tipIcons(const rt::Ref<rt::DisplayObject>& skillIcon, const rt::Ref<rt::DisplayObject>& sailorIcon,
                                 const rt::Ref<rt::DisplayObject>& dockIcon,
                                 const rt::Ref<rt::DisplayObject>& artilleryIcon,
                                 const rt::Ref<rt::DisplayObject>& defendIcon,
                                 const rt::Ref<rt::DisplayObject>& speedIcon) {
    tipOf(skillIcon, lang(u"1400319"));
    tipOf(sailorIcon, lang(u"1400320"));
    tipOf(dockIcon, lang(u"1400321"));
    // The attack and defence tips join two texts; the first is the caption that showValues also
    // puts before the totals.
    tipOf(artilleryIcon, lang(u"390007") + lang(u"1400314"));
    tipOf(defendIcon, lang(u"390008") + lang(u"1400315"));
    tipOf(speedIcon, lang(u"1400324"));
}

// The two groups start from different numbers: shipBase lacks the refit bonus, so its total is
// added up, while shipAttribute already includes it, so its base part is worked out by
// subtraction. A ship without one of them leaves that group's texts as they were.
void ShipDetailDisplay::showValues(const ShipSimpleVO& value, const rt::Ref<display::GameTextField>& attackText,
                                   const rt::Ref<display::GameTextField>& defendText,
                                   const rt::Ref<display::GameTextField>& speedText,
                                   const rt::Ref<display::GameTextField>& supplyText,
                                   const rt::Ref<display::GameTextField>& sailorText) {
    if (const auto& base = value.shipBase) {
        const struct {
            const rt::Ref<display::GameTextField>& field;
            std::uint32_t value;
            const char16_t* category;
            const char16_t* caption;
        } rows[] = {{attackText, base->attack, ItemStuffVO::CANNON, u"390007"},
                    {defendText, base->defence, ItemStuffVO::DECK, u"390008"},
                    {speedText, base->speed, ItemStuffVO::SAILS, u"380011"}};
        for (const auto& r : rows) {
            if (!r.field) continue;
            // With a base attack of 100 and a bonus of 20, the text shows 100 followed by the
            // coloured bonus, and the tip shows 120.
            r.field->setHtmlText(digits(r.value) + value.getValueByCategory(r.category, BONUS_COLOUR));
            r.field->setToolTip(lang(r.caption) + digits(r.value + value.getValueByStuffCategory(r.category)));
        }
    }
    if (const auto& now = value.shipAttribute) {
        const struct {
            const rt::Ref<display::GameTextField>& field;
            std::uint32_t value;
            const char16_t* category;
            const char16_t* caption;
        } rows[] = {{supplyText, now->supplies, ItemStuffVO::SUPPLIES, u"380010"},
                    {sailorText, now->sailors, ItemStuffVO::SAILORS, u"380009"}};
        for (const auto& r : rows) {
            if (!r.field) continue;
            // Supplies of 500 with a bonus of 50 show as 450 followed by the bonus, with 500 in
            // the tip. As a double, the bonus makes the difference go below zero instead of
            // wrapping round when it exceeds the unsigned value.
            const double bonus = value.getValueByStuffCategory(r.category);
            r.field->setHtmlText(digits(r.value - bonus) + value.getValueByCategory(r.category, BONUS_COLOUR));
            r.field->setToolTip(lang(r.caption) + digits(r.value));
        }
    }
}

// Lays a hover area exactly over tejiText. The text stops taking the pointer, so the area alone
// gets it. It is redrawn for each ship, hence the clear first.
void ShipDetail::initBlessBg() {
    blessBG->setX(tejiText->x());
    blessBG->setY(tejiText->y());
    tejiText->setMouseEnabled(false);
    auto g = blessBG->graphics();
    g->clear();
    g->lineStyle(1, 0x663300, 1);
    g->beginFill(0xFFFFFF, 1);
    g->drawRect(0, 0, tejiText->width(), tejiText->height());
    g->endFill();
    blessBG->setWidth(tejiText->width());
    blessBG->setHeight(tejiText->height());
    // Invisible but still filled, so that the whole rectangle reacts to the pointer and not just
    // the outline.
    blessBG->setAlpha(0);
}

// ---- hover tips ----

void ShipDetail::shipOver(ListEvent& e) {
    if (auto ship = shipOf(e.data)) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}
void ShipDetail::shipOut(ListEvent&) { closeShipTip(); }

void ShipDetail::placeOver(ItemRendererEvent& e) {
    // An empty place carries no item, so hovering over it opens no tip.
    if (auto item = e.data.as<vo::fleet::EquipmentRoleSimpleVO>()) gameUI::ItemTipPanel::getInstance()->setData(item);
}
void ShipDetail::placeOut(ItemRendererEvent&) { closeItemTip(); }

void ShipDetail::blessOver(rt::MouseEvent&) {
    // Asks for at least one blessing, so that no empty tip opens; the stuff tip below keeps the
    // same rule.
    if (selectShip && selectShip->blessings && selectShip->blessings->length() > 0)
        gameUI::ItemBlessTipPanel::getInstance()->setData(rt::Value(selectShip->blessings));
}

void ShipDetail::stuffOver(rt::MouseEvent&) {
    if (selectShip && selectShip->stuffs && selectShip->stuffs->length() > 0)
        gameUI::ItemBlessTipPanel::getInstance()->setStuffData(rt::Value(selectShip->stuffs));
}

void ShipDetail::spiritOver(rt::MouseEvent&) {
    // Uses the main model's selected ship, which both modes set, where the blessing and stuff tips
    // use selectShip.
    const auto ship = _main->selectShip();
    if (!ship || !ship->spirit_info) return;
    gameUI::ItemBlessTipPanel::getInstance()->setString(
        vo::item::ItemBasicVO::getColor(lang(u"1400385"), u"ffc600") + u" " + digits(ship->spirit_info->spirit_level) +
        u"\n" + ship->spiritEffectString());
}

void ShipDetail::blessTipOut(rt::MouseEvent&) { closeBlessTip(); }

void ShipDetail::captainOver(rt::MouseEvent&) {
    // Reads the partner from the captain item itself, which selectChange keeps in step with the
    // ship. The app has no such tip, so captainOut has nothing to close there.
    auto partner = _captainItem->data().as<vo::partners::PartnerSimpleVO>();
    if (partner && !common::AppConfig::isApp() && !partner->header.isEmpty())
        partners::PatnerTipPanel::getInstance()->setData(partner);
}

void ShipDetail::captainOut(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    if (auto tip = partners::PatnerTipPanel::existing()) tip->removeEvent();
}

void ShipDetail::stageClick(rt::MouseEvent& e) {
    // Keeps the options menu open when the click lands on a direct child of a ship entry. Other
    // clicks close it, including those whose target is no display object, for which the cast gives
    // null.
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (target && rt::as<ShipItem>(target->parent())) return;
    closeOptions();
}

}  // namespace game::module::shipyard
