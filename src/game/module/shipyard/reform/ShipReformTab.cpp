/*
 * Drives the refit tab as a view over the main model. The constructor builds the parts and two
 * bindings that stay off until startup, which turns them on, clears the selection, fills the list
 * and connects the handlers; reset undoes this. A touch on a ship is handed to the model, and a
 * change of the model's selection comes back through a binding to selectChange, which redraws the
 * right side. _shipData keeps the map that page flips cut from, and _selectShip the shown ship
 * that the preview buttons and the name plate work on.
 */
#include "game/module/shipyard/reform/ShipReformTab.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/reform/AutoReformPreviewEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/module/shipyard/reform/SpacesWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::module::shipyard::reform {

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::shipyard::ShipSimpleVO;
using vo::shipyard::ShipSpaceVO;

RT_DEFINE_CLASS(ShipReformTab, "game.module.shipyard.reform.ShipReformTab") {
    c.var(u"shipInfoText", &ShipReformTab::shipInfoText)
        .var(u"maxSailorText", &ShipReformTab::maxSailorText)
        .var(u"maxArtillerText", &ShipReformTab::maxArtillerText)
        .var(u"maxSupplyText", &ShipReformTab::maxSupplyText)
        .var(u"maxCargoText", &ShipReformTab::maxCargoText)
        .var(u"embattleBtn", &ShipReformTab::embattleBtn)
        .var(u"tradeBtn", &ShipReformTab::tradeBtn)
        .var(u"formationBtn", &ShipReformTab::formationBtn)
        .constructible();
}

namespace {

// Asks for the existing tip, which may be null, so that closing does not create a panel only to
// remove it again.
void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent(rt::Value(true));
}
void closeOptions() {
    if (auto options = gameUI::chatnew::ChatUserOptionTipPanel::existing()) options->removeEvent(rt::Value(true));
}

// Returns nothing, so a handler can write "return tip(...)" to show a message and leave in one
// statement.
void tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text)); }

rt::String digits(double n) { return rt::numberToString(n); }

}  // namespace

ShipReformTab::ShipReformTab() {
    setName(u"shipReformTab");
    _layout = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipReform");
    // The plate is made only when its layout entry has a view key; otherwise nameTitleBg stays
    // null, and startup tests for that before it listens.
    if (!_layout.entry(u"nameBg").key(u"view").isEmpty()) nameTitleBg = _layout.view(u"nameBg", *this, u"nameTitleBg");
    _layout.build(*this, *this);
    // The ship's name lies on its plate: a tap there is the plate's.
    nameText->setMouseEnabled(false);
    // The grid has 3 x 2 = 6 cells, so shipEachNum, by which setList cuts the pages, has to agree
    // with it.
    _list = _layout.place(rt::make<List>(3, 2, &ShipItem::staticClassInfo(), 0, 4), u"list", *this, u"list");
    // The picture lies below the tab's texts and buttons, and takes no tap.
    shipImg = _layout.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    setChildIndex(shipImg, 0);
    shipImg->setMouseEnabled(false);
    shipImg->setMouseChildren(false);
    imgList = _layout.place(rt::make<List>(4, 5, &ShipSpace::staticClassInfo(), 5, 5), u"imgList", *this, u"imgList");
    _page = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this, u"star");

    _vo = model::MainModelLocator::getInstance()->main;
    // Both handles are kept besides living in _bindings, because getShipDetailHandler passes them
    // on to the detail panel.
    _setListBind = _bindings.setter(_vo, u"ships", [this](const rt::Value& v) { setList(v.as<utils::IHashMap>()); });
    _selectChangeBind =
        _bindings.setter(_vo, u"selectShip", [this](const rt::Value& v) { selectChange(v.as<ShipSimpleVO>()); });
    // Off until startup: a model change before the first visit must not draw into the tab.
    _bindings.unbind();

    ShipDetailDisplay::tipIcons(skillIcon, sailorIcon, dockIcon, artilleryIcon, defendIcon, speedIcon);
    for (const auto& t : {attackText, defendText, speedText, sailorText, supplyText, shipInfoText})
        t->setTextType(u"htmlText");
}

// ---- lifecycle ----

void ShipReformTab::startup() {
    GameSprite::startup();
    _bindings.bind();
    // Must come before setList, which keeps a selection it finds; with null it falls through to
    // firstShip().
    _vo->selectShip(nullptr);
    // Called directly, so that ships already in the model are shown without waiting for the
    // model's ships to change.
    setList(_vo->ships());
    // Listens on the stage and not on the tab, so that a click anywhere outside the ship cells
    // closes the option menu as well.
    if (auto stage = common::Common::ui()->stage())
        _listeners.on(*stage, rt::MouseEvent::CLICK, this, &ShipReformTab::removeChatUserOptionHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipReformTab::shipItemMouseOverHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipReformTab::shipItemMouseOutHandler);
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &ShipReformTab::itemSelectedHandler);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &ShipReformTab::pageChange);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &ShipReformTab::cancelHandler);
    _listeners.on(*formationBtn, rt::MouseEvent::CLICK, this, &ShipReformTab::formationClickHandler);
    _listeners.on(*tradeBtn, rt::MouseEvent::CLICK, this, &ShipReformTab::tradeClickHandler);
    _listeners.on(*embattleBtn, rt::MouseEvent::CLICK, this, &ShipReformTab::embattleHandler);
    _listeners.on(*imgList, ListEvent::ITEM_SELECTED, this, &ShipReformTab::spacesSelectedHandler);
    if (nameTitleBg)
        if (auto plate = rt::as<rt::InteractiveObject>(nameTitleBg))
            _listeners.on(*plate, rt::MouseEvent::CLICK, this, &ShipReformTab::getShipDetailHandler);
}

void ShipReformTab::reset() {
    GameSprite::reset();
    // Set while the bindings are still on, so that the change reaches selectChange and empties
    // _selectShip too; clear() below leaves that field alone. Moved after unbind, the tab would
    // keep the old ship.
    _vo->selectShip(nullptr);
    _list->setData(nullptr);
    _bindings.unbind();
    closeOptions();
    closeShipTip();
    // startup connects everything anew on each visit, so the connections have to go here or a
    // handler would run twice on the next one.
    _listeners.clear();
    clear();
}

// ---- the ship list ----

void ShipReformTab::setList(const rt::Ref<utils::IHashMap>& value) {
    if (!value || value->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    _shipData = rt::as<utils::HashMap>(value);
    // The cast gives null for a map of another class; there is then nothing to cut pages from.
    if (!_shipData) return;
    // Pages count from 1, and 0 means none is chosen yet. A later refresh keeps the page the
    // player is on.
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    // At six ships a page, 13 ships take three pages, the last one holding a single ship.
    _page->setPageNum(utils::PagesUtil::pageCount(_shipData->length(), shipEachNum));
    _list->setData(utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, _page->currentPage()));
    // A refresh during a visit keeps the selected ship. It is still drawn again, since the cells
    // were just refilled and markShown at the end of selectChange has to mark them anew.
    if (auto selected = _vo->selectShip()) {
        selectChange(selected);
        return;
    }
    auto ship = firstShip();
    // The model is told first, so that ShipItem and the cabin handler see the same ship as the
    // right side. The direct call after it does not depend on the binding being on.
    _vo->selectShip(ship);
    selectChange(ship);
}

void ShipReformTab::pageChange(events::core::PageEvent& e) {
    // Written to the pager first, because the next line reads the page back from it. The ships
    // come from the map kept by the last setList, not from the model.
    _page->setCurrentPage(e.currentPage);
    showPage(_shipData, _page->currentPage());
}

// Gives the touch to the model and not to selectChange: a newly selected ship arrives here through
// the binding.
void ShipReformTab::itemSelectedHandler(ListEvent& e) { ShipItem::touch(*_vo, ShipItem::shipOf(e.data)); }

void ShipReformTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    // A click on a ship cell is left out, because the same click may just have opened the menu
    // through ShipItem::touch, and closing it here would undo that.
    if (!ShipItem::holds(e.target())) closeOptions();
}

void ShipReformTab::shipItemMouseOverHandler(ListEvent& e) {
    // A cell without a ship shows no tip; the panel is first asked for when there is something to
    // put in it.
    if (auto ship = ShipItem::shipOf(e.data)) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}

void ShipReformTab::shipItemMouseOutHandler(ListEvent&) { closeShipTip(); }

// ---- the right side ----

void ShipReformTab::clear() {
    // Empties only what selectChange fills, so that nothing of the former ship shows through. The
    // ship list, the pager and _selectShip are not touched.
    for (const auto& t : {nameText, tejiText, sailorText, supplyText, speedText, attackText, defendText, shipInfoText,
                          maxArtillerText, maxSailorText, maxCargoText, maxSupplyText})
        t->setText(u"");
    for (const auto& b : {tradeBtn, cancelBtn, embattleBtn}) b->setVisible(true);
    star->setData(0, true, rt::null);
    shipImg->removeChildren();
    imgList->setData(nullptr);
    imgList->removeChildren();
}

void ShipReformTab::selectChange(const rt::Ref<ShipSimpleVO>& value) {
    // Comes before the null test, so that a null ship leaves the right side empty.
    clear();
    _selectShip = value;
    if (!value) return;
    nameText->setText(value->title);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(value->rare)));
    tejiText->setText(value->magic);
    tejiText->setToolTip(value->magic + u"\n" + value->magic_intro);
    ShipDetailDisplay::showValues(*value, attackText, defendText, speedText, supplyText, sailorText);
    star->setData(value->rare, true, rt::null);
    maxSailorText->setText(digits(value->max_sailor_room));
    maxArtillerText->setText(digits(value->max_artilleries));
    maxSupplyText->setText(digits(value->max_supply_space));
    maxCargoText->setText(digits(value->max_cargo_space));
    shipInfoText->setHtmlText(lang(u"710069"));
    shipImg->removeChildren();
    shipImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(value->name), 200, 200, true, false));
    if (value->spaces) {
        auto names = rt::make<rt::Array>();
        // Two sort keys: the category decides, and the VIP level orders cabins of one category. As
        // (category, vip), the cabins (2, 0), (1, 3), (1, 0) become (1, 0), (1, 3), (2, 0).
        // NUMERIC makes 10 follow 9, where a comparison as text would put it first. The ship's own
        // collection is reordered, not a copy.
        names->push(rt::Value(u"sort_category_id"));
        names->push(rt::Value(u"vip"));
        value->spaces->sortOn(rt::Value(names), rt::Value(double(rt::Array::NUMERIC)));
    }
    imgList->setData(value->spaces);
    // Needs the list's cells in place, which is why setList fills the list before it calls this
    // method.
    ShipItem::markShown(*_list, *value);
    // Last, so that the guide checks its state against the finished display.
    guide::GuideManager::getInstance()->checkData();
}

// ---- cabins and buttons ----

void ShipReformTab::spacesSelectedHandler(ListEvent& e) {
    if (!_vo->selectShip()) return;
    auto space = e.data.as<ShipSpaceVO>();
    // The event may carry the cabin itself or the cell that shows it; in the second case the cabin
    // is taken out of the cell. A cell without one ends the handler below.
    if (!space)
        if (auto cell = e.data.as<ShipSpace>()) space = cell->data().as<ShipSpaceVO>();
    if (!space) return;
    // Has to be stored before the window opens, because SpacesWindow::setValue reads the cabin
    // from the model and not from an argument. It is stored even when the VIP level then turns the
    // touch down.
    _vo->selectedSpaces(space);
    // Without a role the level counts as 0, so only cabins that need level 0 can be opened.
    const std::uint32_t vip = _vo->role() ? _vo->role()->vip : 0;
    const rt::Value needed(double(space->vip));
    if (space->category == lang(u"380217")) {
        // Reaching the level is enough: for a cabin of level 3, a role of level 2 gets the message
        // with the 3 filled in, and a role of level 3 goes on.
        if (vip < space->vip) return tip(utils::StringUtil::substitute(lang(u"380024"), needed));
        SpacesWindow::show(rt::Value(rt::String(SpacesWindow::ADD)));
    } else {
        if (vip < space->vip) return tip(utils::StringUtil::substitute(lang(u"380025"), needed));
        SpacesWindow::show(rt::Value(rt::String(SpacesWindow::UPDATE)));
    }
    guide::GuideManager::getInstance()->checkData();
}

// Shared by the battle and trade buttons, which differ only in the type. Just the ship's id and
// that type are sent; nothing in the tab changes here.
void ShipReformTab::askPreview(const char16_t* type) {
    if (!_selectShip) return tip(lang(u"420012"));
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_SHIPYARD,
        rt::make<events::shipyard::reform::AutoReformPreviewEvent>(_selectShip->role_ship_id, rt::String(type)));
}

void ShipReformTab::embattleHandler(rt::MouseEvent&) { askPreview(events::shipyard::reform::AutoReformPreviewEvent::FIGHT); }

void ShipReformTab::tradeClickHandler(rt::MouseEvent&) { askPreview(events::shipyard::reform::AutoReformPreviewEvent::TRADE); }

void ShipReformTab::formationClickHandler(rt::MouseEvent&) { fleet::showFleet(); }

void ShipReformTab::getShipDetailHandler(rt::MouseEvent&) {
    if (!_selectShip) return;
    ShipDetail::show(rt::Value(_selectShip));
    auto detail = ShipDetail::instance();
    // show comes first so that there is a panel to take the handles. Both are pushed before
    // setParentBind(false), which is to switch off the bindings held in that array.
    detail->parentBindArray.push_back(_setListBind);
    detail->parentBindArray.push_back(_selectChangeBind);
    detail->setParentBind(false);
}

void ShipReformTab::cancelHandler(rt::MouseEvent&) {
    // The tab does not close itself; it sends the request to the shipyard's dispatcher and leaves
    // the closing to whoever listens there.
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_SHIPYARD, rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE, rt::Value(u"")));
}

rt::Ref<rt::Point> ShipReformTab::getFirstSpacePoint() const {
    if (ui::Layout::missing(embattleBtn)) return nullptr;  // a document without the button: nothing to point at
    // Built in the tab's coordinates and then converted to the stage's. A button at x 100 with
    // width 80 gives 100 + 40 - 4 = 136, at the height of its top edge.
    return rt::make<rt::Point>(
        localToGlobal(rt::Point(embattleBtn->x() + embattleBtn->width() / 2 - 4, embattleBtn->y())));
}

}  // namespace game::module::shipyard::reform
