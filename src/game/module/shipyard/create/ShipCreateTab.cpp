/*
 * Runs the shipyard page where a player picks a ship design, fills its slots with stuff and orders
 * the ship for coins. The constructor builds the controls once; startup switches on bindings and
 * listeners and asks for the design data, and reset undoes that, so the two are meant to run in
 * turn. Data arrives through two bound hash maps, and a chosen design is copied into
 * _selectDesignVO, which the order, weight and guide code then reads. _stuffArray holds one entry
 * per slot, and the item drawn in a slot is a child of the tab found by a name ending in the
 * slot's index. Purchases go through a pay panel whose callback dispatches an event to the
 * shipyard module.
 */
#include "game/module/shipyard/create/ShipCreateTab.h"
#include "game/module/shipyard/create/ShipCreateTabHelpers.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/GameLoader.h"
#include "game/components/MyComboBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/item/item/ItemsPurchaseDesignWeightEvent.h"
#include "game/events/item/item/ItemsPurchaseStuffEvent.h"
#include "game/events/shipyard/create/ShipyardConstructEvent.h"
#include "game/events/shipyard/create/ShipyardGetDesignInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/shipyard/create/ShipDesignItem.h"
#include "game/module/shipyard/create/ShipStuffItem.h"
#include "game/module/shipyard/create/StuffItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "game/common/interfaces/IConfig.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Sprite.h"

namespace game::module::shipyard::create {

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::item::ItemBasicVO;
using vo::item::ItemDesignVO;
using vo::item::ItemStuffVO;
using vo::shipyard::ShipSimpleVO;
using namespace shipcreatetabhelpers;

RT_DEFINE_CLASS(ShipCreateTab, "game.module.shipyard.create.ShipCreateTab") {
    c.var(u"coinsIcon", &ShipCreateTab::coinsIcon)
        .var(u"seaBg", &ShipCreateTab::seaBg)
        .var(u"shipHover", &ShipCreateTab::shipHover)
        .var(u"weightProcessBar", &ShipCreateTab::weightProcessBar)
        .var(u"priceText", &ShipCreateTab::priceText)
        .var(u"sailorsText", &ShipCreateTab::sailorsText)
        .var(u"buyInfoText", &ShipCreateTab::buyInfoText)
        .var(u"weightText", &ShipCreateTab::weightText)
        .var(u"stuffWeightText", &ShipCreateTab::stuffWeightText)
        .var(u"descriptionText", &ShipCreateTab::descriptionText)
        .var(u"numText", &ShipCreateTab::numText)
        .var(u"createBtn", &ShipCreateTab::createBtn)
        .var(u"confirmReCreateBtn", &ShipCreateTab::confirmReCreateBtn)
        .var(u"reCreateBtn", &ShipCreateTab::reCreateBtn)
        .var(u"addWeightBtn", &ShipCreateTab::addWeightBtn)
        .var(u"embattleBtn", &ShipCreateTab::embattleBtn)
        .constructible();
}

namespace shipcreatetabhelpers {

void tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

// Also builds the ends of child names: slot 0 gives "0" and slot 12 gives "12", so lookups by name
// must use this same conversion.
rt::String digits(double n) { return rt::numberToString(n); }

void showPart(const rt::Ref<rt::DisplayObject>& d, bool visible) { d->setVisible(visible); }

void html(const rt::Ref<display::GameTextField>& t, const rt::String& s) {
    t->setTextType(u"htmlText");
    t->setHtmlText(s);
}

void toolTip(const rt::Ref<display::GameTextField>& t, const rt::String& s) { t->setToolTip(s); }

// The key is the id as a double, which holds every 32-bit id exactly. Callers test the result for
// null, as an id may have no entry in the static data.
rt::Ref<ShipSimpleVO> shipOf(std::uint32_t shipId) {
    return common::StaticData::getInstance()->shipsStaticData()->getValueByKey(rt::Value(double(shipId))).as<ShipSimpleVO>();
}

// A ship with no spaces array counts as 0 cabins.
std::size_t countCabins(const ShipSimpleVO& ship) {
    return ship.spaces ? static_cast<std::size_t>(ship.spaces->length()) : 0;
}

}  // namespace shipcreatetabhelpers

namespace {

void plain(const rt::Ref<display::GameTextField>& t, const rt::String& s) { t->setText(s); }

// The coloured name of a confirmation: rarities 0 and 1 in the colour of 11.
rt::String colouredTitle(const rt::String& title, std::int32_t rare) {
    // The code picks a colour only; the rarity held by the ship or item stays as it was.
    const std::int32_t code = rare <= 1 ? 11 : rare;
    return ItemBasicVO::getColor(title, ItemBasicVO::rareColorString(code), true);
}

}  // namespace

// The order of placing matters, since a child added later is drawn over the earlier ones: plate
// and plain display objects first, then the ship picture, then texts and buttons.
ShipCreateTab::ShipCreateTab() {
    setName(u"shipCreateTab");
    _layout = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipCreateTab");
    // The plate is optional: a layout entry without a view key places nothing here.
    if (!_layout.entry(u"nameBg").key(u"view").isEmpty()) nameTitleBg = _layout.view(u"nameBg", *this, u"nameTitleBg");
    _layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    // The cast guards against a layout that supplies something other than a MovieClip; the bar is
    // then left alone.
    if (auto clip = rt::as<rt::MovieClip>(weightProcessBar)) clip->gotoAndStop(rt::Value(1.0));
    shipImg = _layout.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    _layout.build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Text, ui::Layout::Kind::Button,
                                 ui::Layout::Kind::GameButton});
    // The ship's name lies on its plate: a tap there is the plate's.
    nameText->setMouseEnabled(false);
    _list = _layout.place(rt::make<List>(3, 2, &ShipDesignItem::staticClassInfo(), 0, 0), u"list", *this, u"list");
    _imgList = _layout.place(rt::make<List>(2, 4, &ShipStuffItem::staticClassInfo(), 7, 20), u"imgList", *this,
                             u"imgList");
    _stuffList = _layout.place(rt::make<List>(4, 3, &StuffItem::staticClassInfo(), 0, 0), u"stuffList", *this,
                               u"stuffList");
    _shipsVO = model::ShipyardModelLocator::getInstance()->sellShips;
    _page = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _stuffPage = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"stuffPage", *this, u"stuffPage");
    _main = model::MainModelLocator::getInstance()->main;
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this, u"star");

    // Both setters are registered here but left unbound at the end of the block, so the handlers
    // stay quiet until startup binds them. By then the lists, pagers and combo box they use exist.
    _bindings.setter(_shipsVO, u"shipDesignsHashMap",
                     [this](const rt::Value& v) { onShowDesignListChange(v.as<utils::HashMap>()); });
    _bindings.setter(_shipsVO, u"shipStuffsHashMap",
                     [this](const rt::Value& v) { onShowStuffListChange(v.as<utils::HashMap>()); });
    _bindings.unbind();

    auto iconTip = [](const rt::Ref<rt::DisplayObject>& d, const rt::String& text) {
        utils::ToolTipUtil::getInstance(d)->setToolTip(text);
    };
    iconTip(skillIcon, lang(u"1400319"));
    iconTip(artilleryIcon, lang(u"390007") + lang(u"1400314"));
    iconTip(defendIcon, lang(u"390008") + lang(u"1400315"));
    iconTip(speedIcon, lang(u"1400324"));
    iconTip(sailorIcon, lang(u"1400320"));
    iconTip(dockIcon, lang(u"1400321"));
    iconTip(coinsIcon, lang(u"810406"));

    _typeSearch = rt::make<components::MyComboBox>();
    const rt::Value comboStyle = common::CommonNew::config()->getStyle(u"comboBox1");
    // The style is applied only if the config really returns an object; otherwise the combo box
    // keeps its default look.
    if (comboStyle.as<rt::Object>()) utils::Initialization::init(_typeSearch, nullptr, comboStyle);
    _layout.place(_typeSearch, u"typeSearch", *this, u"typeSearch");
    initComboBox();
    common::AppManager::getInstance()->hideBackBtnInShipCreateTab(cancelBtn);

    // From here on the arrays are never null in this code's own use: selectDesign and
    // weightAndSlotTest walk them without a check, so whoever empties them must put in a new array
    // and not null.
    _stuffArray = rt::make<rt::Array>();
    _stuffCreatedArray = rt::make<rt::Array>();
    _tempStuffArray = rt::make<rt::Array>();
    _array = rt::make<rt::Array>();
}

// ---- lifecycle ----

void ShipCreateTab::startup() {
    GameSprite::startup();
    _shown = true;
    // Binding comes before the request, so that the answer finds the setters in place.
    _bindings.bind();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_SHIPYARD,
                                                    rt::make<events::shipyard::create::ShipyardGetDesignInfoEvent>());
    // Dropping earlier listeners first keeps a second startup without a reset from registering
    // each handler twice, which would open two pay panels for one click.
    _listeners.clear();
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &ShipCreateTab::itemSelectedHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::itemMouseOverHandler);
    _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::itemMouseOutHandler);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &ShipCreateTab::pageChange);
    _listeners.on(*_stuffPage, events::core::PageEvent::FLIP, this, &ShipCreateTab::stuffPageChange);
    _listeners.on(*confirmReCreateBtn, rt::MouseEvent::CLICK, this, &ShipCreateTab::confirmReCreateBtnClickHandler);
    _listeners.on(*createBtn, rt::MouseEvent::CLICK, this, &ShipCreateTab::acceptHandler);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &ShipCreateTab::cancelHandler);
    _listeners.on(*embattleBtn, rt::MouseEvent::CLICK, this, &ShipCreateTab::embattleHandler);
    _listeners.on(*_stuffList, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::stuffOverHandler);
    _listeners.on(*_stuffList, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::stuffOutHandler);
    _listeners.on(*addWeightBtn, rt::MouseEvent::CLICK, this, &ShipCreateTab::addWeightBtnClickHandler);
    _listeners.on(*_typeSearch, rt::Event::CHANGE, this, &ShipCreateTab::changeHandler);
}

// Order matters here. The placed items are removed while _stuffArray still has its old length,
// because that length tells how many names to look up. The buttons are hidden after clear(), since
// clear() makes createBtn visible again.
void ShipCreateTab::reset() {
    GameSprite::reset();
    _shown = false;
    _createAvailable = false;
    _dragListeners.clear();
    _drag.cancel();
    clearTempStuffItem();
    clearTempStuffCreatedItem();
    _bindings.unbind();
    clear();
    showPart(createBtn, false);
    showPart(confirmReCreateBtn, false);
    showPart(addWeightBtn, false);
    // With no selection left, the next design list that arrives selects the first design on its
    // page.
    _selectDesignVO = nullptr;
    _stuffArray = rt::make<rt::Array>();
    _tempStuffArray = rt::make<rt::Array>();
    _list->setData(nullptr);
    _stuffList->setData(nullptr);
    _cellListeners.clear();
    _placedListeners.clear();
    _listeners.clear();
    gameUI::ItemTipPanel::getInstance()->removeEvent();
}

// Empties the panel of one design but leaves the selection, the slots and both lists as they are.
// It runs before new figures are written, so a field for which the next ship has no data shows
// blank and not the old ship's value.
void ShipCreateTab::clear() {
    for (const auto& t : {nameText, tejiText, priceText, sailorText, supplyText}) plain(t, u"");
    html(sailorsText, u"");
    plain(speedText, u"");
    html(weightText, u"");
    for (const auto& t : {attackText, defendText, buyInfoText}) plain(t, u"");
    showPart(createBtn, true);
    star->setData(0, true, rt::null);
    html(stuffWeightText, u"");
    setWeightFrame(1);
    _imgList->setData(nullptr);
    _imgList->removeChildren();
    // One removal is enough: onSelectChange adds a single picture, and does so after calling
    // clear().
    if (shipImg && shipImg->numChildren() > 0) shipImg->removeChildAt(0);
}

// Looks up one child per entry of _stuffArray, so three entries mean the suffixes 0, 1 and 2. Call
// it before that array is replaced by a shorter one, or the items past the new length stay on
// screen. A slot with no child is skipped.
void ShipCreateTab::clearTempStuffItem() {
    if (!_stuffArray) return;
    for (std::size_t i = 0; i < _stuffArray->length(); ++i)
        if (auto d = getChildByName(TEMP_CATEGORY + digits(i))) removeChild(d);
}

// Works like clearTempStuffItem but with its own name prefix and array, so both sets of children
// can be on the tab at once without mixing.
void ShipCreateTab::clearTempStuffCreatedItem() {
    if (!_stuffCreatedArray) return;
    for (std::size_t i = 0; i < _stuffCreatedArray->length(); ++i)
        if (auto d = getChildByName(TEMP_CATEGORY_CREATED + digits(i))) removeChild(d);
}

void ShipCreateTab::initComboBox() {
    // The order of the rows fixes the numbers that setFilter takes: 0 is ALL, 1 SAILS, 2 DECK, 3
    // CANNON and 4 SPACE.
    const struct {
        const char16_t* text;
        const char16_t* kind;
    } options[] = {{u"380094", ItemStuffVO::ALL},
                   {u"380066", ItemStuffVO::SAILS},
                   {u"380067", ItemStuffVO::DECK},
                   {u"380068", ItemStuffVO::CANNON},
                   {u"380069", ItemStuffVO::SPACE}};
    _typeSearch->removeAll();
    for (const auto& o : options) _typeSearch->addItem(lang(o.text), rt::Value(rt::String(o.kind)));
    _typeSearch->setSelectedIndex(0);
}

// A negative index means that nothing is selected, and this counts as no filter. Otherwise the
// result is the kind stored with the option, not its translated label.
rt::String ShipCreateTab::typeValue() const {
    const std::int32_t i = _typeSearch->selectedIndex();
    if (i < 0) return ItemStuffVO::ALL;
    return rt::toString(_typeSearch->getItemDataAt(i));
}

void ShipCreateTab::setFilter(std::int32_t option) {
    _typeSearch->setSelectedIndex(option);
    // Before any stuff data has come there is nothing to filter; the chosen index stays in the
    // combo box and typeValue reads it later.
    if (_tempStuffData) initStuffListData();
}

void ShipCreateTab::changeHandler(rt::Event&) {
    if (_tempStuffData) initStuffListData();
}

void ShipCreateTab::setWeightFrame(std::int32_t frame) {
    // The frame is remembered even if the bar is not a MovieClip and cannot show it.
    _weightFrame = frame;
    if (auto clip = rt::as<rt::MovieClip>(weightProcessBar)) clip->gotoAndStop(rt::Value(double(frame)));
}

// ---- the design list ----

void ShipCreateTab::onShowDesignListChange(const rt::Ref<utils::HashMap>& value) {
    clear();
    _designData = value;
    if (!value || value->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    const std::int32_t n = value->length();
    // Integer division rounded up: with 6 designs a page, 6 designs give (6 + 5) / 6 = 1 page and
    // 7 give (7 + 5) / 6 = 2.
    std::int32_t pages = (n + shipEachNum - 1) / shipEachNum;
    if (pages == 0) pages = 1;
    _page->setPageNum(pages);
    // Sorting comes before the page is cut, so the order runs across pages. _designData refers to
    // this same map, so later page flips use the sorted order too.
    value->sortOn(rt::Value(u"sort_available"), rt::Value(double(rt::Array::NUMERIC)));
    _list->setData(utils::PagesUtil::getCurrentPageData(_designData, shipEachNum, _page->currentPage()));
    if (_selectDesignVO) {
        for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
            auto cell = rt::as<ShipDesignItem>(_list->getChildAt(i));
            auto d = cell ? cell->data().as<ItemDesignVO>() : nullptr;
            // Matching goes by role_item_id, because a refresh may bring new objects for the same
            // design. It calls onSelectChange directly, as selectDesign would return at once for
            // an unchanged id and leave the old figures on screen.
            if (d && d->role_item_id == _selectDesignVO->role_item_id) return onSelectChange(d);
        }
        // The selection is not on this page: its slots go with the refresh (their units are
        // in the server's new list already), so a later choice hands nothing back twice.
        clearTempStuffItem();
        _stuffArray = rt::make<rt::Array>();
        return;
    }
    // Nothing was selected, so no slot has stuff to hand back and the first design can be shown
    // without going through selectDesign.
    if (_list->numChildren() > 0)
        if (auto cell = rt::as<ShipDesignItem>(_list->getChildAt(0))) onSelectChange(cell->data().as<ItemDesignVO>());
}

void ShipCreateTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    showPage(_designData, e.currentPage);
}

void ShipCreateTab::itemSelectedHandler(ListEvent& e) {
    auto cell = e.data.as<ShipDesignItem>();
    // A cell without a design passes null on, which ends in a cleared panel with no selection.
    selectDesign(cell ? cell->data().as<ItemDesignVO>() : nullptr);
}

// The path for a choice by the player. Stuff in filled slots is handed back first, then the stuff
// list is rebuilt to show it, and only then does the panel switch, because onSelectChange removes
// the placed items.
void ShipCreateTab::selectDesign(const rt::Ref<ItemDesignVO>& d) {
    // Clicking the design already chosen changes nothing, so the slots filled so far are kept.
    if (_selectDesignVO && d && _selectDesignVO->role_item_id == d->role_item_id) return;
    for (const rt::Value& v : _stuffArray->items())
        if (auto r = v.as<ItemStuffVO>(); r && !r->role_item_id.isEmpty())
            addItemByOne(r->role_item_id, digits(r->item_id));
    initStuffListData();
    onSelectChange(d);
}

// Shows a design without handing back any stuff; a caller that leaves filled slots behind must do
// that first, as selectDesign does. Null clears the panel and the selection.
void ShipCreateTab::onSelectChange(const rt::Ref<ItemDesignVO>& v) {
    clear();
    clearTempStuffItem();
    _selectDesignVO = v ? com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(v)).as<ItemDesignVO>() : nullptr;
    if (!_selectDesignVO) return;
    for (std::int32_t i = 0; i < _list->numChildren(); ++i)
        if (auto cell = rt::as<ShipDesignItem>(_list->getChildAt(i))) {
            auto d = cell->data().as<ItemDesignVO>();
            // Cells that do not match get an empty filter array, which takes the highlight off the
            // design chosen before.
            auto filters = rt::make<rt::Array>();
            if (d && d->role_item_id == v->role_item_id) filters->push(rt::Value(effects::ASStyle::BRIGHT_FILTER()));
            if (cell->icon) cell->icon->setFilters(filters);
        }
    auto ship = shipOf(v->ship_id);
    // If the static data has no such ship, its name, picture, stars and figures stay blank from
    // clear(), while the price and weight below are still shown, as they come from the design.
    if (ship) {
        shipImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(ship->name), 200, 200, true, false));
        html(nameText, ship->title);
        nameText->setTextColor(ItemBasicVO::rareColor(static_cast<std::int32_t>(ship->rare)));
        star->setData(ship->rare, true, rt::null);
        plain(tejiText, ship->magic);
        toolTip(tejiText, ship->magic + u"\n" + ship->magic_intro);
    }
    html(priceText, utils::GameFormat::getMyriadNumber2(v->price_coins));
    toolTip(priceText, utils::StringUtil::substitute(lang(u"380084"), rt::Value(digits(v->price_coins))));
    if (ship) {
        if (ship->spaces) plain(sailorText, digits(double(countCabins(*ship))));
        if (const auto& base = ship->shipBase) {
            // The second figure starts at 0 because the placed items have just been removed.
            html(sailorsText, digits(base->sailors) + GREEN + u"0" + FONT_END);
            html(supplyText, digits(base->supplies) + GREEN + u"0" + FONT_END);
            html(speedText, digits(base->speed) + GREEN + u"0" + FONT_END);
            html(attackText, digits(base->attack) + GREEN + u"0" + FONT_END);
            html(defendText, digits(base->defence) + GREEN + u"0" + FONT_END);
        }
    }
    html(weightText, u"0 / " + digits(_selectDesignVO->current_weight));
    // Both go to index 0, the ship first and the sea second, so the sea ends at the very back with
    // the ship right above it. Swapping the two would hide the ship behind the sea.
    if (shipImg) setChildIndex(shipImg, 0);
    if (seaBg && seaBg->parent().get() == this) setChildIndex(seaBg, 0);
    showPart(addWeightBtn, v->is_allow_golds);
    initImgListData();
    guide::GuideManager::getInstance()->checkData();
}

// ---- the orders ----

bool ShipCreateTab::weightAndSlotTest() {
    _array = rt::make<rt::Array>();
    std::uint64_t weight = 0;
    for (std::size_t i = 0; i < _stuffArray->length(); ++i) {
        auto r = _stuffArray->get(i).as<ItemStuffVO>();
        if (!r || r->role_item_id.isEmpty()) {
            tip(lang(u"380072"));
            return false;
        }
        _array->push(rt::Value(r->role_item_id));
        // The weight is read from the item drawn in the slot, not from the _stuffArray entry; a
        // slot with no such child adds nothing.
        if (auto placed = rt::as<StuffItem>(getChildByName(TEMP_CATEGORY + digits(i))))
            if (auto s = placed->data().as<ItemStuffVO>()) weight += s->weight;
    }
    // Reaching the limit exactly is allowed: with a limit of 100, items of 40 and 60 pass, while
    // 40 and 61 are turned down.
    if (weight > _selectDesignVO->current_weight) {
        tip(lang(u"380073"));
        return false;
    }
    return true;
}

void ShipCreateTab::acceptHandler(rt::MouseEvent&) {
    if (!_selectDesignVO) return;
    // Availability is tested before the slots, so a design that cannot be built gives that message
    // even when slots are empty.
    if (!_selectDesignVO->available) return tip(lang(u"380071"));
    if (!weightAndSlotTest()) return;
    auto ship = shipOf(_selectDesignVO->ship_id);
    const rt::String title = ship ? colouredTitle(ship->title, static_cast<std::int32_t>(ship->rare)) : rt::String();
    // The panel may outlive the tab, so its callback holds a weak reference and does nothing once
    // the tab is gone. The other pay panels below do the same.
    rt::Weak<ShipCreateTab> weak(this);
    PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"380112"), rt::Value(title)),
                           static_cast<std::int32_t>(_selectDesignVO->price_coins),
                           [weak] {
                               if (auto tab = weak.lock()) tab->confirmFunction();
                           },
                           u"", u"", BuyBasicSinglePanel::COINS_TYPE);
}

void ShipCreateTab::confirmReCreateBtnClickHandler(rt::MouseEvent&) {
    if (!_selectDesignVO || !weightAndSlotTest()) return;
    auto ship = shipOf(_selectDesignVO->ship_id);
    const rt::String title = ship ? colouredTitle(ship->title, static_cast<std::int32_t>(ship->rare)) : rt::String();
    rt::Weak<ShipCreateTab> weak(this);
    PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"380112"), rt::Value(title)),
                           static_cast<std::int32_t>(std::trunc(_selectDesignVO->price_coins * rate)),
                           [weak] {
                               if (auto tab = weak.lock()) tab->confirmFunction();
                           },
                           u"", u"", BuyBasicSinglePanel::COINS_TYPE);
}

void ShipCreateTab::confirmFunction() {
    // The selection is tested again because reset or a new choice can run while the pay panel is
    // open.
    if (!_selectDesignVO) return;
    // The ids are copied into a new array, so the event has its own list.
    auto stuffs = rt::make<rt::Array>();
    for (const rt::Value& v : _array->items()) stuffs->push(v);
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_SHIPYARD,
        rt::make<events::shipyard::create::ShipyardConstructEvent>(_selectDesignVO->role_item_id, stuffs));
}

void ShipCreateTab::mouseClickHandler(rt::MouseEvent& e) {
    auto* cell = e.currentTargetAs<StuffItem>();
    auto s = cell ? cell->data().as<ItemStuffVO>() : nullptr;
    if (!s) return;
    // A role that has not been loaded counts as VIP level 0, so items that require a higher level
    // ignore the click without a message.
    const std::int32_t vip = _main->role() ? static_cast<std::int32_t>(_main->role()->vip) : 0;
    if (vip < static_cast<std::int32_t>(s->require_vip)) return;
    // Kept for confirmBuyStuffFunction, which runs after the player agrees and has no access to
    // the clicked cell.
    _selectStuff = s;
    rt::Weak<ShipCreateTab> weak(this);
    PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"380098"), rt::Value(colouredTitle(s->title, s->rare))),
                           static_cast<std::int32_t>(s->univalent),
                           [weak] {
                               if (auto tab = weak.lock()) tab->confirmBuyStuffFunction();
                           },
                           u"", u"", BuyBasicSinglePanel::GOLD_TYPE);
}

void ShipCreateTab::confirmBuyStuffFunction() {
    if (!_selectStuff) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_SHIPYARD, rt::make<events::item::item::ItemsPurchaseStuffEvent>(digits(_selectStuff->item_id)));
}

void ShipCreateTab::addWeightBtnClickHandler(rt::MouseEvent&) {
    if (!_selectDesignVO) return;
    // The question names the present limit and the one the player would get, while the cost in
    // gold is passed to the panel separately.
    auto text = utils::StringUtil::substitute(lang(u"380113"), rt::Value(digits(_selectDesignVO->current_weight)),
                                              rt::Value(digits(_selectDesignVO->next_weight)));
    rt::Weak<ShipCreateTab> weak(this);
    PayPanel::showPayPanel(text, static_cast<std::int32_t>(_selectDesignVO->weight_golds),
                           [weak] {
                               if (auto tab = weak.lock()) tab->confirmWeightFunction();
                           },
                           u"", u"", BuyBasicSinglePanel::GOLD_TYPE);
}

void ShipCreateTab::confirmWeightFunction() {
    if (!_selectDesignVO) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_SHIPYARD,
        rt::make<events::item::item::ItemsPurchaseDesignWeightEvent>(_selectDesignVO->role_item_id));
}

void ShipCreateTab::cancelHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_SHIPYARD, rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE, rt::Value(u"")));
}

void ShipCreateTab::embattleHandler(rt::MouseEvent&) { fleet::showFleet(); }

// ---- the guide's points ----

rt::Ref<rt::Point> ShipCreateTab::getCreateBtnPoint() const {
    if (ui::Layout::missing(createBtn)) return nullptr;  // a document without the button: nothing to point at
    // Aims 4 pixels left of the button's middle, at its top edge: x 100 and width 80 give 100 + 40
    // - 4 = 136. The guide needs stage coordinates, hence localToGlobal.
    return rt::make<rt::Point>(localToGlobal(rt::Point(createBtn->x() + createBtn->width() / 2 - 4, createBtn->y())));
}

// Finds where the guide should point next. A fitting item on the visible page is returned as a
// point; in the other cases the result is null, though the guide may already have been sent to the
// pager or the order button from here. Calling it is thus more than a query.
rt::Ref<rt::Point> ShipCreateTab::getStuffPoint() {
    if (!_selectDesignVO || !_stuffArray) return nullptr;
    const auto& guide = guide::GuideManager::getInstance();
    bool pointedAtPager = false;
    auto fits = [this](const ItemStuffVO& s, const ItemStuffVO& r) {
        // An item fits an empty slot if it belongs to the slot's design_set, is no rarer than the
        // design allows and has some amount left.
        return s.design_set == r.design_set && s.rare <= _selectDesignVO->max_rare && s.amount != 0;
    };
    for (const rt::Value& v : _stuffArray->items()) {
        auto r = v.as<ItemStuffVO>();
        if (!r || !r->role_item_id.isEmpty()) continue;
        if (_stuffList->numChildren() == 0) return nullptr;
        for (std::int32_t i = 0; i < _stuffList->numChildren(); ++i) {
            auto cell = rt::as<StuffItem>(_stuffList->getChildAt(i));
            auto s = cell ? cell->data().as<ItemStuffVO>() : nullptr;
            if (s && fits(*s, *r))
                return rt::make<rt::Point>(
                    localToGlobal(rt::Point(_stuffList->x() + cell->x(), _stuffList->y() + cell->y() + 20)));
        }
        // The wider search is made only without a filter, as the item could otherwise be hidden by
        // the filter and turning the page would not bring it up.
        if (typeValue() == ItemStuffVO::ALL && _tempStuffData) {
            bool elsewhere = false;
            for (std::int32_t i = 0; i < _tempStuffData->length() && !elsewhere; ++i)
                if (auto s = _tempStuffData->getValueByIndex(i).as<ItemStuffVO>(); s && fits(*s, *r)) elsewhere = true;
            if (elsewhere) {
                pointedAtPager = true;
                // From page 1 the guide points near the pager's right end, from page 2 near its
                // left end.
                if (_stuffPage->pageNum() > 1 && _stuffPage->currentPage() == 1)
                    guide->guideOperate(rt::make<rt::Point>(localToGlobal(
                                            rt::Point(_stuffPage->x() + _stuffPage->width() - 30, _stuffPage->y()))),
                                        u"040202", 3, 2);
                else if (_stuffPage->pageNum() > 1 && _stuffPage->currentPage() == 2)
                    guide->guideOperate(
                        rt::make<rt::Point>(localToGlobal(rt::Point(_stuffPage->x() + 21, _stuffPage->y()))), u"040202",
                        3, 2);
            }
        }
    }
    if (!pointedAtPager) {
        const auto& target = guide->currentGuideTarget();
        // Both the guide's target and the panel now open must be this tab, so that the hint is not
        // drawn over another panel.
        if (target && target->tab == common::WindowName::SHIPYARD_SHIP_CREATE_TAB &&
            _main->nowPanelName() == common::WindowName::SHIPYARD_SHIP_CREATE_TAB) {
            // One empty slot is enough to hold back the hint for the order button; it appears once
            // each slot has stuff in it.
            for (const rt::Value& v : _stuffArray->items())
                if (auto r = v.as<ItemStuffVO>(); r && r->role_item_id.isEmpty()) return nullptr;
            guide->guideOperate(rt::make<rt::Point>(localToGlobal(rt::Point(
                                    confirmReCreateBtn->x() + confirmReCreateBtn->width() / 2 - 4, confirmReCreateBtn->y()))),
                                u"040269", 3, 2);
        }
    }
    return nullptr;
}

}  // namespace game::module::shipyard::create
