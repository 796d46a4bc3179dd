/*
 * Runs the tab where the player browses ships for sale and buys one. The constructor builds the
 * parts and prepares two bindings; startup() switches them on, asks for the ship list and adds the
 * listeners, and reset() undoes this. A new list reaches setList(), which drops owned ships and
 * fills the current page. A click on a cell just writes the model's selectedShip, and the binding
 * then calls selectChange() to fill the detail. Buying runs from acceptHandler() through the pay
 * panel to confirmFunction().
 */
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/shipbuilding/ShipBuyEvent.h"
#include "game/events/shipyard/shipbuilding/ShipsEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideShipYardManager.h"
#include "game/module/shipyard/ShipDetail.h"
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
#include "game/vo/PageData.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/Shape.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Sprite.h"

namespace game::module::shipyard::shipbuilding {

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::shipyard::ShipSimpleVO;

RT_DEFINE_CLASS(ShipBuildingTab, "game.module.shipyard.shipbuilding.ShipBuildingTab") {
    // The strings are the names under which the layout stores its parts in these members, so a
    // name changed here must change in the layout too.
    c.var(u"coinsIcon", &ShipBuildingTab::coinsIcon)
        .var(u"priceText", &ShipBuildingTab::priceText)
        .var(u"buyInfoText", &ShipBuildingTab::buyInfoText)
        .var(u"warningText", &ShipBuildingTab::warningText)
        .var(u"buyBtn", &ShipBuildingTab::buyBtn)
        .var(u"embattleBtn", &ShipBuildingTab::embattleBtn)
        .constructible();
}

namespace {

// existing() may give null, so a tip is closed if there is one and nothing happens otherwise.
void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
}

void showPart(const rt::Ref<rt::DisplayObject>& d, bool visible) { d->setVisible(visible); }

void tipOf(const rt::Ref<rt::DisplayObject>& d, const rt::String& text) {
    if (d) utils::ToolTipUtil::getInstance(d)->setToolTip(text);
}

// The list's events carry the cell, not the ship. A value that is no ShipItem, or a cell without a
// ship, gives null, which the handlers below pass on or test for.
rt::Ref<ShipSimpleVO> shipOf(const rt::Value& cell) {
    auto item = cell.as<ShipItem>();
    return item ? item->data().as<ShipSimpleVO>() : nullptr;
}

void tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

rt::String digits(double n) { return rt::numberToString(n); }

}  // namespace

ShipBuildingTab::ShipBuildingTab() {
    setName(u"shipBuildingTab");
    _layout = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipBuilding");
    // The name plate is optional: without a view in its entry, nameTitleBg stays null.
    if (!_layout.entry(u"nameBg").key(u"view").isEmpty()) nameTitleBg = _layout.view(u"nameBg", *this, u"nameTitleBg");
    _layout.build(*this, *this);
    // The ship's name lies on its plate: a tap there is the plate's.
    nameText->setMouseEnabled(false);
    _list = _layout.place(rt::make<List>(3, 2, &ShipItem::staticClassInfo(), 0, 4), u"list", *this, u"list");
    shipImg = _layout.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    // The picture lies below the tab's texts and buttons and takes no tap: one on it goes to
    // what lies below it.
    setChildIndex(shipImg, 0);
    shipImg->setMouseEnabled(false);
    shipImg->setMouseChildren(false);
    imgLIst = _layout.place(rt::make<List>(4, 5, &ShipSpace::staticClassInfo(), 5, 5), u"imgList", *this, u"imgList");
    _page = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this, u"star");

    _main = model::MainModelLocator::getInstance()->main;
    _vo = model::ShipyardModelLocator::getInstance()->sellShips;

    const auto& pages = _vo->shipList;
    // The pager's two bindings keep no handle, so the loops in startup() and reset() leave them
    // alone and the page numbers still follow the model between visits.
    _bindings.setter(pages, u"pageNum", [this](const rt::Value& v) { _page->setPageNum(rt::toInt32(v)); }, true);
    _bindings.setter(pages, u"currentPage", [this](const rt::Value& v) { _page->setCurrentPage(rt::toInt32(v)); }, true);
    // The handles of these two are kept because startup() and reset() bind and unbind them on each
    // visit.
    _setListBind = _bindings.setter(pages, u"showList", [this](const rt::Value& v) { setList(v.as<utils::IHashMap>()); });
    _selectChangeBind =
        _bindings.setter(_vo, u"selectedShip", [this](const rt::Value& v) { selectChange(v.as<ShipSimpleVO>()); });

    ShipDetailDisplay::tipIcons(skillIcon, sailorIcon, dockIcon, artilleryIcon, defendIcon, speedIcon);
    tipOf(coinsIcon, lang(u"810406"));
    warningText->setTextType(u"htmlText");
    warningText->setHtmlText(lang(u"380092"));
}

// ---- lifecycle ----

void ShipBuildingTab::startup() {
    GameSprite::startup();
    // A binding the registry let go (BindUtils::allUnbind) is not bound again.
    for (const auto& b : {_setListBind, _selectChangeBind})
        if (!b->cleared()) b->bind();
    model::ShipyardModelLocator::getInstance()->tab = 0;
    // The request goes out after the bindings are on, so that a list set in answer to it reaches
    // setList().
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_SHIPYARD,
                                                    rt::make<events::shipyard::shipbuilding::ShipsEvent>());
    // The listeners last for one visit: reset() clears them all, and the next startup() adds them
    // again.
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &ShipBuildingTab::itemSelectedHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipBuildingTab::shipItemMouseOverHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipBuildingTab::shipItemMouseOutHandler);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &ShipBuildingTab::pageChange);
    _listeners.on(*buyBtn, rt::MouseEvent::CLICK, this, &ShipBuildingTab::buyClicked);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &ShipBuildingTab::cancelHandler);
    _listeners.on(*embattleBtn, rt::MouseEvent::CLICK, this, &ShipBuildingTab::embattleHandler);
}

void ShipBuildingTab::reset() {
    GameSprite::reset();
    // Unbinding comes first, so emptying the model's selection below no longer calls
    // selectChange(); that is why clear() is called directly here.
    for (const auto& b : {_setListBind, _selectChangeBind})
        if (!b->cleared()) b->unbind();
    closeShipTip();
    clear();
    showPart(warningText, false);
    _vo->selectedShip(nullptr);
    _list->setData(nullptr);
    showButtons(false);
    _listeners.clear();
}

// ---- the list ----

void ShipBuildingTab::setList(const rt::Ref<utils::IHashMap>& value) {
    // Without offers the selection is dropped in the model, and the binding on selectedShip
    // carries the null to selectChange(), which blanks the detail.
    if (!value || value->length() == 0) {
        _vo->selectedShip(nullptr);
        _list->setData(nullptr);
        showPart(warningText, true);
        return;
    }
    // A fresh map is built for each list, holding the offers whose ship_id matches none of the
    // player's ships. Without a map of owned ships every offer is kept. pageChange() later pages
    // through this same map, so a flip needs neither a new request nor a new comparison.
    _shipData = rt::make<utils::HashMap>();
    const auto owned = _main->ships();
    for (int i = 0; i < value->length(); ++i) {
        auto ship = value->getValueByIndex(i).as<ShipSimpleVO>();
        if (!ship) continue;
        bool mine = false;
        if (owned)
            for (int j = 0; j < owned->length() && !mine; ++j)
                if (auto o = owned->getValueByIndex(j).as<ShipSimpleVO>(); o && o->ship_id == ship->ship_id) mine = true;
        if (!mine) _shipData->add(rt::Value(ship));
    }
    // Pages count from 1. If every offer is owned, the page count below is 0 and the current page
    // becomes 0 with it; this line brings it back to 1 when the next list comes.
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    const std::int32_t pages = utils::PagesUtil::pageCount(_shipData->length(), shipEachNum);
    _page->setPageNum(pages);
    // Keeps the player's page where possible and pulls it back when the list has shrunk. With six
    // a page, 13 offers fill three pages; once one more of them is owned, 12 remain, the count is
    // 2 and a player on page 3 lands on page 2.
    if (_page->currentPage() >= pages) _page->setCurrentPage(pages);
    _list->setData(utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, _page->currentPage()));
    // The cells decide, not the incoming list: it may hold ships and still leave none to show once
    // the owned ones are dropped.
    if (_list->numChildren() == 0) {
        clear();
        showButtons(false);
        showPart(warningText, true);
    } else {
        _list->setSelectedIndex(0);
        showButtons(true);
        showPart(warningText, false);
    }
    // Greying works on the cells now in the list, so it has to follow setData(), here as well as
    // after a page flip.
    listFilterAray();
}

void ShipBuildingTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    showPage(_shipData, e.currentPage);
    listFilterAray();
}

// Greys the cells of offers whose required level is above the role's. At level 10 an offer for
// level 10 stays in colour and one for level 11 turns grey; without a role the level counts as 0.
// The grey is display only: such a cell can still be selected, and acceptHandler() is what refuses
// the purchase.
void ShipBuildingTab::listFilterAray() {
    const std::uint32_t level = _main->role() ? _main->role()->level : 0;
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<ShipItem>(_list->getChildAt(i));
        auto ship = cell ? cell->data().as<ShipSimpleVO>() : nullptr;
        if (!ship || ship->prev_level <= level) continue;
        auto filters = rt::make<rt::Array>();
        filters->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
        cell->setFilters(filters);
    }
}

void ShipBuildingTab::showButtons(bool shown) {
    showPart(buyBtn, shown);
    showPart(embattleBtn, shown);
}

// Writes to the model alone; the detail is filled when the binding answers with selectChange(). A
// cell without a ship sets the selection to null.
void ShipBuildingTab::itemSelectedHandler(ListEvent& e) { _vo->selectedShip(shipOf(e.data)); }

void ShipBuildingTab::shipItemMouseOverHandler(ListEvent& e) {
    if (auto ship = shipOf(e.data)) gameUI::ShipInfoToolTip::getInstance()->setBaseData(ship);
}

void ShipBuildingTab::shipItemMouseOutHandler(ListEvent&) { closeShipTip(); }

// ---- the detail ----

void ShipBuildingTab::selectChange(const rt::Ref<ShipSimpleVO>& value) {
    clear();
    if (!value) return;
    closeShipTip();
    const std::uint32_t level = _main->role() ? _main->role()->level : 0;
    // The level notice shows just when the role falls short: at level 9 an offer for level 10 gets
    // the text with 10 filled in, at level 10 the field is empty.
    buyInfoText->setText(level < value->prev_level
                             ? utils::StringUtil::substitute(lang(u"380039"), rt::Value(double(value->prev_level)))
                             : rt::String());
    star->setData(value->rare, true, rt::null);
    nameText->setText(value->title);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(value->rare)));
    tejiText->setText(value->magic);
    tejiText->setToolTip(value->magic + u"\n" + value->magic_intro);
    priceText->setTextType(u"htmlText");
    // The field shows the price in shortened form, so the tooltip below gives it in full digits.
    priceText->setHtmlText(utils::GameFormat::getMyriadNumber2(value->price));
    priceText->setToolTip(utils::StringUtil::substitute(lang(u"380084"), rt::Value(digits(value->price))));
    // Without base values the five fields stay blank, as clear() left them. The rows refer to the
    // tab's own fields, so they must not outlive this block.
    if (const auto& base = value->shipBase) {
        const struct {
            const rt::Ref<display::GameTextField>& field;
            std::uint32_t value;
            const char16_t* caption;
        } rows[] = {{sailorText, base->sailors, u"380009"},
                    {supplyText, base->supplies, u"380010"},
                    {speedText, base->speed, u"380011"},
                    {attackText, base->attack, u"390007"},
                    {defendText, base->defence, u"390008"}};
        for (const auto& r : rows) {
            if (!r.field) continue;
            r.field->setText(digits(r.value));
            r.field->setToolTip(lang(r.caption) + digits(r.value));
        }
    }
    shipImg->removeChildren();
    shipImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(value->name), 200, 200, true, false));
    imgLIst->setData(value->spaces);
    // Marks the chosen cell and unmarks the others in one pass. Ships are compared by ship_id, so
    // the mark does not depend on both sides holding the same object; a cell without a ship is
    // unmarked.
    for (std::int32_t i = 0; i < _list->numChildren(); ++i)
        if (auto cell = rt::as<ShipItem>(_list->getChildAt(i)))
            if (cell->bg2) {
                auto ship = cell->data().as<ShipSimpleVO>();
                cell->bg2->setVisible(ship && ship->ship_id == value->ship_id);
            }
    // The cabin cells get their data from setData() above, so this loop must stay after it. Each
    // tooltip comes from the offer itself, by the cabin's category.
    for (std::int32_t i = 0; i < imgLIst->numChildren(); ++i)
        if (auto cell = rt::as<ShipSpace>(imgLIst->getChildAt(i))) {
            cell->setButtonMode(false);
            auto space = cell->data().as<vo::shipyard::ShipSpaceVO>();
            utils::ToolTipUtil::getInstance(cell)->setToolTip(space ? value->getSpaceIntro(space->category) : rt::String());
        }
    guide::GuideManager::getInstance()->checkData();
}

// Blanks the detail alone. The model's selection, the ship list and the buttons are left to the
// callers.
void ShipBuildingTab::clear() {
    for (const auto& t :
         {nameText, tejiText, priceText, sailorText, supplyText, speedText, attackText, defendText, buyInfoText})
        t->setText(u"");
    star->setData(0, true, rt::null);
    imgLIst->setData(nullptr);
    imgLIst->removeChildren();
    shipImg->removeChildren();
}

// ---- buying ----

void ShipBuildingTab::acceptHandler(rt::MouseEvent&) {
    auto ship = _list->selectedItem().as<ShipSimpleVO>();
    if (!ship) return tip(lang(u"380005"));
    if (ship->status == ShipSimpleVO::EXISTS) return tip(lang(u"380004"));
    const auto& role = _main->role();
    const std::uint32_t level = role ? role->level : 0;
    if (level < ship->prev_level)
        return tip(utils::StringUtil::substitute(lang(u"380040"), rt::Value(double(ship->prev_level))));
    using vo::item::ItemBasicVO;
    // Rarities 0 and 1 share colour code 11 in the panel's text, while higher ones use their own
    // number: 1 gives 11, 3 gives 3.
    const std::int32_t code = ship->rare <= 1 ? 11 : static_cast<std::int32_t>(ship->rare);
    const rt::String name = ItemBasicVO::getColor(ship->title, ItemBasicVO::rareColorString(code), true);
    // The panel keeps the callback, so it holds the tab weakly: the callback does not keep the tab
    // alive, and a confirmation after the tab is gone does nothing.
    rt::Weak<ShipBuildingTab> weak(this);
    auto confirm = [weak] {
        if (auto tab = weak.lock()) tab->confirmFunction();
    };
    const double coins = role ? role->coins : 0;
    // Exactly enough coins still pays in coins: with a price of 500, 500 coins ask for coins and
    // 499 ask for the offer's gold price. Without a role the coins count as 0.
    if (coins >= ship->price)
        PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"380017"), rt::Value(name)) + u"\n",
                               static_cast<std::int32_t>(ship->price), confirm, u"", u"",
                               BuyBasicSinglePanel::COINS_TYPE);
    else
        PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"380044"), rt::Value(name)),
                               static_cast<std::int32_t>(ship->golds), confirm, u"", u"", BuyBasicSinglePanel::GOLD_TYPE);
    guide::GuideShipYardManager::getInstance()->guideShipBuyConfirmPanel();
}

// Reads the list's selected item again when the panel confirms; with none selected no purchase is
// sent, but the guide is still brought up to date.
void ShipBuildingTab::confirmFunction() {
    if (auto ship = _list->selectedItem().as<ShipSimpleVO>())
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MN_SHIPYARD, rt::make<events::shipyard::shipbuilding::ShipBuyEvent>(ship->ship_id));
    guide::GuideManager::getInstance()->checkData();
}

// The tab does not close anything itself; it sends a close event on the shipyard's channel.
void ShipBuildingTab::cancelHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_SHIPYARD, rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE, rt::Value(u"")));
}

void ShipBuildingTab::embattleHandler(rt::MouseEvent&) { fleet::showFleet(); }

rt::Ref<rt::Point> ShipBuildingTab::getBuyBtnPoint() const {
    if (ui::Layout::missing(buyBtn)) return nullptr;  // a document without the button: nothing to point at
    // The button's position is taken in the tab's coordinates and turned into stage ones. The
    // point lies on the top edge, 4 left of the middle: a button at x 300 and 80 wide gives 300 +
    // 40 - 4 = 336.
    return rt::make<rt::Point>(localToGlobal(rt::Point(buyBtn->x() + buyBtn->width() / 2 - 4, buyBtn->y())));
}

}  // namespace game::module::shipyard::shipbuilding
