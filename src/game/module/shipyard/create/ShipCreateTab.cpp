#include "game/module/shipyard/create/ShipCreateTab.h"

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
#include "game/common/interfaces/IUIManager.h"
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
#include "game/utils/ShownCount.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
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
#include "rt/DynObject.h"
#include "game/common/interfaces/IConfig.h"
#include "game/utils/debug/Debug.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::module::shipyard::create {

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::item::ItemBasicVO;
using vo::item::ItemDesignVO;
using vo::item::ItemStuffVO;
using vo::shipyard::ShipSimpleVO;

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

namespace {

const char16_t* const GREEN = u" <font color='#0b7200'>+ ";
const char16_t* const FONT_END = u"</font>";

void tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

rt::String digits(double n) { return rt::numberToString(n); }

void showPart(const rt::Ref<rt::DisplayObject>& d, bool visible) { d->setVisible(visible); }

void html(const rt::Ref<display::GameTextField>& t, const rt::String& s) {
    t->setTextType(u"htmlText");
    t->setHtmlText(s);
}

void plain(const rt::Ref<display::GameTextField>& t, const rt::String& s) { t->setText(s); }

void toolTip(const rt::Ref<display::GameTextField>& t, const rt::String& s) { t->setToolTip(s); }

rt::Ref<ShipSimpleVO> shipOf(std::uint32_t shipId) {
    return common::StaticData::getInstance()->shipsStaticData()->getValueByKey(rt::Value(double(shipId))).as<ShipSimpleVO>();
}

rt::Ref<ItemStuffVO> staticStuff(std::uint32_t itemId) {
    return common::StaticData::getInstance()->stuffsStaticData()->getValueByKey(rt::Value(double(itemId))).as<ItemStuffVO>();
}

rt::Ref<ItemStuffVO> copyStuff(const rt::Ref<ItemStuffVO>& s) {
    return com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(s)).as<ItemStuffVO>();
}

std::size_t countCabins(const ShipSimpleVO& ship) {
    return ship.spaces ? static_cast<std::size_t>(ship.spaces->length()) : 0;
}

// The coloured name of a confirmation: rarities 0 and 1 in the colour of 11.
rt::String colouredTitle(const rt::String& title, std::int32_t rare) {
    const std::int32_t code = rare <= 1 ? 11 : rare;
    return ItemBasicVO::getColor(title, ItemBasicVO::rareColorString(code), true);
}

rt::Ref<rt::Array> onlyGrey() {
    auto f = rt::make<rt::Array>();
    f->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    return f;
}

}  // namespace

ShipCreateTab::ShipCreateTab() {
    setName(u"shipCreateTab");
    _layout = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipCreateTab");
    if (!_layout.entry(u"nameBg").key(u"view").isEmpty()) nameTitleBg = _layout.view(u"nameBg", *this, u"nameTitleBg");
    _layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    if (auto clip = rt::as<rt::MovieClip>(weightProcessBar)) clip->gotoAndStop(rt::Value(1.0));
    shipImg = _layout.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    _layout.build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Text, ui::Layout::Kind::Button,
                                 ui::Layout::Kind::GameButton});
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
    if (comboStyle.as<rt::Object>()) utils::Initialization::init(_typeSearch, nullptr, comboStyle);
    _layout.place(_typeSearch, u"typeSearch", *this, u"typeSearch");
    initComboBox();
    common::AppManager::getInstance()->hideBackBtnInShipCreateTab(cancelBtn);

    _stuffArray = rt::make<rt::Array>();
    _stuffCreatedArray = rt::make<rt::Array>();
    _tempStuffArray = rt::make<rt::Array>();
    _array = rt::make<rt::Array>();
}

// ---- lifecycle ----

void ShipCreateTab::startup() {
    GameSprite::startup();
    _shown = true;
    _bindings.bind();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_SHIPYARD,
                                                    rt::make<events::shipyard::create::ShipyardGetDesignInfoEvent>());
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
    if (shipImg && shipImg->numChildren() > 0) shipImg->removeChildAt(0);
}

void ShipCreateTab::clearTempStuffItem() {
    if (!_stuffArray) return;
    for (std::size_t i = 0; i < _stuffArray->length(); ++i)
        if (auto d = getChildByName(TEMP_CATEGORY + digits(i))) removeChild(d);
}

void ShipCreateTab::clearTempStuffCreatedItem() {
    if (!_stuffCreatedArray) return;
    for (std::size_t i = 0; i < _stuffCreatedArray->length(); ++i)
        if (auto d = getChildByName(TEMP_CATEGORY_CREATED + digits(i))) removeChild(d);
}

void ShipCreateTab::initComboBox() {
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

rt::String ShipCreateTab::typeValue() const {
    const std::int32_t i = _typeSearch->selectedIndex();
    if (i < 0) return ItemStuffVO::ALL;
    return rt::toString(_typeSearch->getItemDataAt(i));
}

void ShipCreateTab::setFilter(std::int32_t option) {
    _typeSearch->setSelectedIndex(option);
    if (_tempStuffData) initStuffListData();
}

void ShipCreateTab::changeHandler(rt::Event&) {
    if (_tempStuffData) initStuffListData();
}

void ShipCreateTab::setWeightFrame(std::int32_t frame) {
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
    std::int32_t pages = (n + shipEachNum - 1) / shipEachNum;
    if (pages == 0) pages = 1;
    _page->setPageNum(pages);
    value->sortOn(rt::Value(u"sort_available"), rt::Value(double(rt::Array::NUMERIC)));
    _list->setData(utils::PagesUtil::getCurrentPageData(_designData, shipEachNum, _page->currentPage()));
    if (_selectDesignVO) {
        for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
            auto cell = rt::as<ShipDesignItem>(_list->getChildAt(i));
            auto d = cell ? cell->data().as<ItemDesignVO>() : nullptr;
            if (d && d->role_item_id == _selectDesignVO->role_item_id) return onSelectChange(d);
        }
        // The selection is not on this page: its slots go with the refresh (their units are
        // in the server's new list already), so a later choice hands nothing back twice.
        clearTempStuffItem();
        _stuffArray = rt::make<rt::Array>();
        return;
    }
    if (_list->numChildren() > 0)
        if (auto cell = rt::as<ShipDesignItem>(_list->getChildAt(0))) onSelectChange(cell->data().as<ItemDesignVO>());
}

void ShipCreateTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    if (!_designData) return;
    _list->setData(utils::PagesUtil::getCurrentPageData(_designData, shipEachNum, e.currentPage));
    _list->setSelectedIndex(0);
}

void ShipCreateTab::itemSelectedHandler(ListEvent& e) {
    auto cell = e.data.as<ShipDesignItem>();
    selectDesign(cell ? cell->data().as<ItemDesignVO>() : nullptr);
}

void ShipCreateTab::selectDesign(const rt::Ref<ItemDesignVO>& d) {
    if (_selectDesignVO && d && _selectDesignVO->role_item_id == d->role_item_id) return;
    for (const rt::Value& v : _stuffArray->items())
        if (auto r = v.as<ItemStuffVO>(); r && !r->role_item_id.isEmpty())
            addItemByOne(r->role_item_id, digits(r->item_id));
    initStuffListData();
    onSelectChange(d);
}

void ShipCreateTab::onSelectChange(const rt::Ref<ItemDesignVO>& v) {
    clear();
    clearTempStuffItem();
    _selectDesignVO = v ? com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(v)).as<ItemDesignVO>() : nullptr;
    if (!_selectDesignVO) return;
    for (std::int32_t i = 0; i < _list->numChildren(); ++i)
        if (auto cell = rt::as<ShipDesignItem>(_list->getChildAt(i))) {
            auto d = cell->data().as<ItemDesignVO>();
            auto filters = rt::make<rt::Array>();
            if (d && d->role_item_id == v->role_item_id) filters->push(rt::Value(effects::ASStyle::BRIGHT_FILTER()));
            if (cell->icon) cell->icon->setFilters(filters);
        }
    auto ship = shipOf(v->ship_id);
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
            html(sailorsText, digits(base->sailors) + GREEN + u"0" + FONT_END);
            html(supplyText, digits(base->supplies) + GREEN + u"0" + FONT_END);
            html(speedText, digits(base->speed) + GREEN + u"0" + FONT_END);
            html(attackText, digits(base->attack) + GREEN + u"0" + FONT_END);
            html(defendText, digits(base->defence) + GREEN + u"0" + FONT_END);
        }
    }
    html(weightText, u"0 / " + digits(_selectDesignVO->current_weight));
    if (shipImg) setChildIndex(shipImg, 0);
    if (seaBg && seaBg->parent().get() == this) setChildIndex(seaBg, 0);
    showPart(addWeightBtn, v->is_allow_golds);
    initImgListData();
    guide::GuideManager::getInstance()->checkData();
}

// ---- the board ----

void ShipCreateTab::initImgListData() {
    if (!_selectDesignVO) return;
    const auto& d = *_selectDesignVO;
    _createAvailable = false;
    showPart(confirmReCreateBtn, false);
    auto records = rt::make<utils::HashMap>();
    const struct {
        std::uint32_t count;
        const char16_t* kind;
    } kinds[] = {{d.sails, ItemStuffVO::SAILS}, {d.deck, ItemStuffVO::DECK}, {d.cannon, ItemStuffVO::CANNON},
                 {d.space, ItemStuffVO::SPACE}};
    std::vector<rt::Ref<ItemStuffVO>> slots;
    for (const auto& k : kinds) {
        const std::uint32_t n = utils::shownCount(k.count, ItemDesignVO::MAX_SLOTS - static_cast<std::uint32_t>(slots.size()));
        for (std::uint32_t i = 0; i < n; ++i) {
            auto r = rt::make<ItemStuffVO>();
            r->design_set = k.kind;
            r->index = static_cast<std::uint32_t>(slots.size());
            slots.push_back(r);
        }
    }
    // The board shows its first cells; every slot keeps its record.
    for (std::size_t i = 0; i < slots.size() && i < static_cast<std::size_t>(BOARD_CELLS); ++i)
        records->add(rt::Value(slots[i]));
    _imgList->setData(records);
    clearTempStuffCreatedItem();
    _stuffCreatedArray = rt::make<rt::Array>();
    _stuffArray = rt::make<rt::Array>();
    std::uint32_t weight = 0, attack = 0, defence = 0, speed = 0, space = 0, sailors = 0, supplies = 0;
    const bool built = d.stuffs && d.stuffs->length() == slots.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto r = copyStuff(slots[i]);
        r->index = static_cast<std::uint32_t>(i);
        _stuffArray->push(rt::Value(r));
        if (!built) continue;
        auto s = d.stuffs->get(i).as<ItemStuffVO>();
        if (!s) {
            _stuffCreatedArray->push(rt::null);
            continue;
        }
        s->index = static_cast<std::uint32_t>(i);
        _stuffCreatedArray->push(rt::Value(s));
        setStuffDesitionItemForCreated(s, static_cast<std::int32_t>(i));
        weight += s->weight;
        attack += s->attack;
        defence += s->defence;
        speed += s->speed;
        space += s->space;
        sailors += s->sailors;
        supplies += s->supplies;
    }
    if (auto ship = shipOf(d.ship_id)) {
        if (const auto& base = ship->shipBase) showAttributes(*base, sailors, supplies, speed, attack, defence);
        if (ship->spaces) {
            const rt::String cabins = digits(double(countCabins(*ship)));
            html(sailorText, space < 1 ? cabins : cabins + GREEN + digits(space) + FONT_END);
        }
    }
    if (weight > 0) {
        html(stuffWeightText, digits(weight));
        html(weightText, digits(weight) + u" / " + digits(d.current_weight));
        // A limit of 0 has no percentage: the bar keeps its frame.
        if (d.current_weight > 0)
            setWeightFrame(rt::toInt32(std::floor(double(weight) * 100 / d.current_weight)));
    }
    showPart(createBtn, d.available);
    _createAvailable = !d.available;
    if (!d.available) {
        _selectDesignVO->available = true;
        showPart(confirmReCreateBtn, true);
        clearTempStuffItem();
        const double price = d.price_coins * rate;
        html(priceText, utils::GameFormat::getMyriadNumber2(price));
        toolTip(priceText, utils::StringUtil::substitute(lang(u"380084"), rt::Value(digits(price))));
    }
    if (_tempStuffArray && _tempStuffArray->length() > 0) {
        for (const rt::Value& v : _tempStuffArray->items())
            if (auto r = v.as<ItemStuffVO>(); r && !r->role_item_id.isEmpty()) addItemByOne(r->role_item_id);
        setTempStuffArray();
    }
}

rt::Ref<ItemStuffVO> ShipCreateTab::slot(std::int32_t index) const {
    if (!_stuffArray) return nullptr;
    for (const rt::Value& v : _stuffArray->items())
        if (auto r = v.as<ItemStuffVO>(); r && static_cast<std::int32_t>(r->index) == index) return r;
    return nullptr;
}

rt::Ref<ShipStuffItem> ShipCreateTab::slotCell(std::int32_t index) const {
    if (index < 0 || index >= _imgList->numChildren()) return nullptr;
    return rt::as<ShipStuffItem>(_imgList->getChildAt(index));
}

void ShipCreateTab::setCurrent(const rt::Ref<StuffItem>& item, const rt::Ref<ShipStuffItem>& slotItem) {
    _currentStuffItem = item;
    _currentStuffDesition = slotItem;
}

void ShipCreateTab::setStuffArray() {
    auto item = _currentStuffItem.lock();
    auto target = _currentStuffDesition.lock();
    if (!item || !target) return;
    auto s = item->data().as<ItemStuffVO>();
    auto r = slot(target->slotIndex());
    if (!s || !r) return;
    if (!r->role_item_id.isEmpty()) addItemByOne(r->role_item_id);
    r->role_item_id = s->role_item_id;
    r->item_id = s->item_id;
    removeItemByOne(r->role_item_id);
}

void ShipCreateTab::placeItem(const rt::Ref<ItemStuffVO>& stuff, std::int32_t index, bool built) {
    const rt::String name = (built ? TEMP_CATEGORY_CREATED : TEMP_CATEGORY) + digits(index);
    if (auto old = getChildByName(name)) removeChild(old);
    auto copy = copyStuff(stuff);
    if (!copy) return;
    copy->amount = 1;
    copy->index = static_cast<std::uint32_t>(index);
    auto item = rt::make<StuffItem>();
    item->setData(rt::Value(copy));
    item->index = index;
    item->setName(name);
    if (auto cell = slotCell(index)) {
        item->setX(_imgList->x() + cell->x());
        item->setY(_imgList->y() + cell->y());
    } else {
        // A slot past the board's cells: kept, not shown.
        item->setVisible(false);
    }
    if (built) item->setAlpha(0.5);
    addChild(item);
    if (!built) _placedListeners.on(*item, rt::MouseEvent::MOUSE_DOWN, this, &ShipCreateTab::mouseDownHandler);
    _placedListeners.on(*item, rt::MouseEvent::MOUSE_OVER, this, &ShipCreateTab::placedOverHandler);
    _placedListeners.on(*item, rt::MouseEvent::MOUSE_OUT, this, &ShipCreateTab::placedOutHandler);
}

void ShipCreateTab::setStuffDesitionItem() {
    auto item = _currentStuffItem.lock();
    auto target = _currentStuffDesition.lock();
    if (!item || !target) return;
    if (auto s = item->data().as<ItemStuffVO>()) placeItem(s, target->slotIndex(), false);
}

void ShipCreateTab::setStuffDesitionItemForCreated(const rt::Ref<ItemStuffVO>& stuff, std::int32_t index) {
    if (stuff) placeItem(stuff, index, true);
}

void ShipCreateTab::removeStuffArray() {
    auto target = _currentStuffDesition.lock();
    if (!target) return;
    const std::int32_t i = target->slotIndex();
    auto r = slot(i);
    if (!r) return;
    if (!r->role_item_id.isEmpty()) addItemByOne(r->role_item_id);
    r->role_item_id = rt::String::empty();
    r->item_id = 0;
    if (auto d = getChildByName(TEMP_CATEGORY + digits(i))) removeChild(d);
    initStuffListData();
    html(stuffWeightText, getCurrentWeightByAllStuffs());
}

void ShipCreateTab::addItemByOne(const rt::String& id, const rt::String& item_id) {
    if (!_tempStuffData) _tempStuffData = rt::make<utils::HashMap>();
    for (std::int32_t i = 0; i < _tempStuffData->length(); ++i) {
        auto e = _tempStuffData->getValueByIndex(i).as<ItemStuffVO>();
        if (!e || e->role_item_id != id) continue;
        if (e->amount > 0) {
            ++e->amount;
            return;
        }
        break;
    }
    std::uint32_t type = 0;
    if (!item_id.isEmpty()) {
        type = rt::toUint32(rt::Value(item_id));
    } else if (auto target = _currentStuffDesition.lock()) {
        if (auto r = slot(target->slotIndex())) type = r->item_id;
    }
    // The slot being changed may not be the current one (a design change hands every slot
    // back): its own record names the type then.
    if (type == 0 && _stuffArray)
        for (const rt::Value& v : _stuffArray->items())
            if (auto r = v.as<ItemStuffVO>(); r && r->role_item_id == id) {
                type = r->item_id;
                break;
            }
    auto known = staticStuff(type);
    if (!known) {
        utils::debug::Debug::trace(u"ShipCreateTab: no static stuff " + digits(type) + u" for " + id);
        return;
    }
    auto entry = copyStuff(known);
    entry->role_item_id = id;
    entry->amount = 1;
    _tempStuffData->add(rt::Value(entry));
}

void ShipCreateTab::removeItemByOne(const rt::String& id) {
    if (!_tempStuffData) return;
    for (std::int32_t i = 0; i < _tempStuffData->length(); ++i) {
        auto e = _tempStuffData->getValueByIndex(i).as<ItemStuffVO>();
        if (!e || e->role_item_id != id) continue;
        if (e->amount < 2) {
            e->amount = 0;
            _tempStuffData->removeByIndex(i);
        } else {
            --e->amount;
        }
        return;
    }
}

void ShipCreateTab::dealWithTempStuffArray(std::int32_t type) {
    if (type == 1) cloneStuffArrayTemp();
    else _tempStuffArray = rt::make<rt::Array>();
}

void ShipCreateTab::cloneStuffArrayTemp() {
    _tempStuffArray = rt::make<rt::Array>();
    if (_stuffArray)
        for (const rt::Value& v : _stuffArray->items()) _tempStuffArray->push(v);
}

void ShipCreateTab::setTempStuffArray() {
    if (!_tempStuffArray || _tempStuffArray->length() == 0) return;
    _stuffArray = rt::make<rt::Array>();
    for (const rt::Value& v : _tempStuffArray->items()) {
        auto r = v.as<ItemStuffVO>();
        if (!r) continue;
        auto entry = _tempStuffData ? _tempStuffData->getValueByKey(rt::Value(double(r->item_id))).as<ItemStuffVO>()
                                    : nullptr;
        _stuffArray->push(v);
        if (auto d = getChildByName(TEMP_CATEGORY + digits(r->index))) removeChild(d);
        if (r->role_item_id.isEmpty() || r->role_item_id == u"0") continue;
        // An entry already at 0 stays at 0.
        if (entry && entry->amount > 0) --entry->amount;
        if (auto known = staticStuff(r->item_id)) {
            auto placed = copyStuff(known);
            placed->role_item_id = r->role_item_id;
            placeItem(placed, static_cast<std::int32_t>(r->index), false);
        }
    }
    _tempStuffArray = rt::make<rt::Array>();
    html(stuffWeightText, getCurrentWeightByAllStuffs());
}

// The design's base values, each followed in green by what the stuffs add, with the sums as tips.
void ShipCreateTab::showAttributes(const vo::shipyard::ShipBaseVO& base, double sailors, double supplies, double speed,
                                   double attack, double defence) {
    html(sailorsText, digits(base.sailors) + GREEN + digits(sailors) + FONT_END);
    html(supplyText, digits(base.supplies) + GREEN + digits(supplies) + FONT_END);
    html(speedText, digits(base.speed) + GREEN + digits(speed) + FONT_END);
    html(attackText, digits(base.attack) + GREEN + digits(attack) + FONT_END);
    html(defendText, digits(base.defence) + GREEN + digits(defence) + FONT_END);
    toolTip(sailorsText, lang(u"380009") + digits(base.sailors + sailors));
    toolTip(supplyText, lang(u"380010") + digits(base.supplies + supplies));
    toolTip(attackText, lang(u"390007") + digits(base.attack + attack));
    toolTip(defendText, lang(u"390008") + digits(base.defence + defence));
    toolTip(speedText, lang(u"380011") + digits(base.speed + speed));
}

rt::String ShipCreateTab::getCurrentWeightByAllStuffs() {
    std::uint32_t weight = 0, sailors = 0, supplies = 0, speed = 0, attack = 0, defence = 0, space = 0;
    if (_stuffArray)
        for (std::size_t i = 0; i < _stuffArray->length(); ++i) {
            rt::Ref<ItemStuffVO> s;
            if (auto placed = rt::as<StuffItem>(getChildByName(TEMP_CATEGORY + digits(i))))
                s = placed->data().as<ItemStuffVO>();
            else if (_stuffCreatedArray && i < _stuffCreatedArray->length())
                s = _stuffCreatedArray->get(i).as<ItemStuffVO>();
            if (!s) continue;
            weight += s->weight;
            sailors += s->sailors;
            supplies += s->supplies;
            speed += s->speed;
            attack += s->attack;
            defence += s->defence;
            space += s->space;
        }
    if (!_selectDesignVO) return u"";
    if (auto ship = shipOf(_selectDesignVO->ship_id)) {
        if (const auto& base = ship->shipBase) showAttributes(*base, sailors, supplies, speed, attack, defence);
        if (ship->spaces) html(sailorText, digits(double(countCabins(*ship))) + GREEN + digits(space) + FONT_END);
    }
    const std::uint32_t limit = _selectDesignVO->current_weight;
    if (weight > 0) {
        const rt::String text = digits(weight) + u" / " + digits(limit);
        html(weightText, text);
        // A limit of 0 has no percentage: the bar keeps its frame.
        if (limit > 0) setWeightFrame(rt::toInt32(std::floor(double(weight) * 100 / limit)));
        return text;
    }
    setWeightFrame(1);
    html(weightText, u"0 / " + digits(limit));
    return u"";
}

// ---- the stuff list ----

void ShipCreateTab::onShowStuffListChange(const rt::Ref<utils::HashMap>& value) {
    clearTempStuffItem();
    if (!value || value->length() == 0) {
        _stuffList->setData(nullptr);
        _stuffPage->setPageNum(1);
        _stuffPage->setCurrentPage(1);
    }
    if (value) {
        auto copy = value->clone();
        _tempStuffData = rt::as<utils::HashMap>(copy);
    } else {
        _tempStuffData = rt::make<utils::HashMap>();
    }
    setTempStuffArray();
    initStuffListData();
}

rt::Ref<utils::HashMap> ShipCreateTab::getStuffByType(const rt::String& type) const {
    std::vector<rt::Ref<ItemStuffVO>> rows;
    if (_tempStuffData)
        for (std::int32_t i = 0; i < _tempStuffData->length(); ++i)
            if (auto s = _tempStuffData->getValueByIndex(i).as<ItemStuffVO>())
                if (type == ItemStuffVO::ALL || s->design_set == type) rows.push_back(s);
    // By kind, then by rarity from the highest, both as numbers.
    const bool all = type == ItemStuffVO::ALL;
    std::stable_sort(rows.begin(), rows.end(), [all](const auto& a, const auto& b) {
        if (all && a->sort_category() != b->sort_category()) return a->sort_category() < b->sort_category();
        return a->rare > b->rare;
    });
    auto out = rt::make<utils::HashMap>();
    for (const auto& s : rows) out->add(rt::Value(s));
    return out;
}

void ShipCreateTab::initStuffListData() {
    auto rows = getStuffByType(typeValue());
    const std::int32_t n = rows->length();
    std::int32_t pages = (n + static_cast<std::int32_t>(stuffItemEachNum) - 1) / static_cast<std::int32_t>(stuffItemEachNum);
    if (pages == 0) pages = 1;
    _stuffPage->setPageNum(pages);
    if (_stuffPage->currentPage() == 0) _stuffPage->setCurrentPage(1);
    if (_stuffPage->pageNum() < _stuffPage->currentPage()) _stuffPage->setCurrentPage(_stuffPage->pageNum());
    _stuffList->setData(utils::PagesUtil::getCurrentPageData(rows, stuffItemEachNum, _stuffPage->currentPage()));
    initStuffEvent();
}

void ShipCreateTab::stuffPageChange(events::core::PageEvent& e) {
    _stuffPage->setCurrentPage(e.currentPage);
    initStuffListData();
    guide::GuideManager::getInstance()->checkData();
}

// ---- hover tips ----

void ShipCreateTab::itemMouseOverHandler(ListEvent& e) {
    auto cell = e.data.as<ShipDesignItem>();
    if (auto d = cell ? cell->data().as<ItemDesignVO>() : nullptr)
        gameUI::ItemTipPanel::getInstance()->setItemData(d, u"", false);
}

void ShipCreateTab::itemMouseOutHandler(ListEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

void ShipCreateTab::stuffOverHandler(ListEvent& e) {
    auto cell = e.data.as<StuffItem>();
    gameUI::ItemTipPanel::getInstance()->setItemData(cell ? cell->data().as<ItemStuffVO>() : nullptr, u"", false);
}

void ShipCreateTab::stuffOutHandler(ListEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

void ShipCreateTab::placedOverHandler(rt::MouseEvent& e) {
    auto* cell = e.currentTargetAs<StuffItem>();
    gameUI::ItemTipPanel::getInstance()->setItemData(cell ? cell->data().as<ItemStuffVO>() : nullptr, u"", false);
}

void ShipCreateTab::placedOutHandler(rt::MouseEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

// ---- drag and drop ----

void ShipCreateTab::initStuffEvent() {
    _cellListeners.clear();
    _homes.clear();
    const std::int32_t vip = _main->role() ? static_cast<std::int32_t>(_main->role()->vip) : 0;
    for (std::int32_t i = 0; i < _stuffList->numChildren(); ++i) {
        auto cell = rt::as<StuffItem>(_stuffList->getChildAt(i));
        if (!cell) continue;
        _homes.emplace_back(cell->x(), cell->y());
        auto s = cell->data().as<ItemStuffVO>();
        if (!s) continue;
        if (s->amount > 0) {
            _cellListeners.on(*cell, rt::MouseEvent::MOUSE_DOWN, this, &ShipCreateTab::mouseDownHandler);
        } else {
            cell->setFilters(onlyGrey());
            if (vip >= static_cast<std::int32_t>(s->require_vip))
                _cellListeners.on(*cell, rt::MouseEvent::CLICK, this, &ShipCreateTab::mouseClickHandler);
        }
    }
}

void ShipCreateTab::mouseDownHandler(rt::MouseEvent& e) {
    gameUI::ItemTipPanel::getInstance()->removeEvent();
    auto* raw = e.currentTargetAs<StuffItem>();
    if (!raw || _drag.cell()) return;
    auto cell = raw->self<StuffItem>();
    if (_stuffList->contains(cell.get())) {
        _stuffList->setChildIndex(cell, _stuffList->numChildren() - 1);
        setChildIndex(_stuffList, numChildren() - 1);
    } else if (cell->parent().get() == this) {
        setChildIndex(cell, numChildren() - 1);
        _currentStuffDesition = slotCell(cell->index);
    }
    _drag.press(cell);
    _currentStuffItem = cell;
    if (auto p = getShipStuffItemPoint()) guide::GuideManager::getInstance()->guideOperate(p, u"040204", 3, 2);
    // One release listener for the drag under way, heard on the stage so a release off the cell counts.
    _dragListeners.clear();
    rt::EventDispatcher* upOn = cell.get();
    if (const auto& ui = common::Common::ui())
        if (auto stage = ui->stage()) upOn = stage.get();
    _dragListeners.on(*upOn, rt::MouseEvent::MOUSE_UP, this, &ShipCreateTab::mouseUpHandler);
    clearMouseEvent(true);
}

void ShipCreateTab::glow(bool on) {
    for (auto i : _glowing)
        if (auto c = slotCell(i)) c->setGlowing(false);
    _glowing.clear();
    if (!on) return;
    auto cell = _currentStuffItem.lock();
    auto s = cell ? cell->data().as<ItemStuffVO>() : nullptr;
    if (!s || !_stuffArray) return;
    const bool fromList = _stuffList->contains(cell.get());
    for (std::size_t i = 0; i < _stuffArray->length(); ++i) {
        auto r = _stuffArray->get(i).as<ItemStuffVO>();
        if (!r || r->design_set != s->design_set) continue;
        const bool lit = fromList ? (_selectDesignVO && _selectDesignVO->max_rare >= s->rare)
                                  : (!r->role_item_id.isEmpty() && static_cast<std::int32_t>(r->index) == cell->index);
        if (!lit) continue;
        const auto slot = static_cast<std::int32_t>(i);
        if (auto c = slotCell(slot)) c->setGlowing(true);
        _glowing.push_back(slot);
    }
}

void ShipCreateTab::clearMouseEvent(bool dragging) {
    if (dragging) {
        _listeners.off(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::itemMouseOverHandler);
        _listeners.off(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::itemMouseOutHandler);
        _listeners.off(*_stuffList, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::stuffOverHandler);
        _listeners.off(*_stuffList, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::stuffOutHandler);
    } else if (_shown) {
        _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::itemMouseOverHandler);
        _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::itemMouseOutHandler);
        _listeners.on(*_stuffList, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::stuffOverHandler);
        _listeners.on(*_stuffList, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::stuffOutHandler);
    }
    glow(dragging);
}

bool ShipCreateTab::checkPosition(const rt::Ref<StuffItem>& cell, bool fromList) {
    auto s = cell->data().as<ItemStuffVO>();
    if (!s || !_stuffArray) return false;
    for (std::int32_t i = 0; i < _imgList->numChildren(); ++i) {
        auto c = rt::as<ShipStuffItem>(_imgList->getChildAt(i));
        auto r = c ? c->data().as<ItemStuffVO>() : nullptr;
        if (!r || r->design_set != s->design_set) continue;
        if (!utils::CellDrag::hit(*c, _imgList->mouseX(), _imgList->mouseY())) continue;
        if (fromList) _currentStuffDesition = c;
        return true;
    }
    return false;
}

bool ShipCreateTab::dropOnSlot(const rt::Ref<StuffItem>& cell, std::int32_t index) {
    auto s = cell ? cell->data().as<ItemStuffVO>() : nullptr;
    auto target = slotCell(index);
    auto r = target ? target->data().as<ItemStuffVO>() : nullptr;
    if (!s || !r || r->design_set != s->design_set) return false;
    if (!_selectDesignVO || !_selectDesignVO->available) {
        tip(lang(u"380071"));
        return false;
    }
    if (s->rare > _selectDesignVO->max_rare) {
        tip(lang(u"380086"));
        return false;
    }
    _currentStuffItem = cell;
    _currentStuffDesition = target;
    setStuffArray();
    setStuffDesitionItem();
    setStuffDesition();
    html(stuffWeightText, getCurrentWeightByAllStuffs());
    return true;
}

void ShipCreateTab::mouseUpHandler(rt::MouseEvent&) {
    auto cell = _currentStuffItem.lock();
    _dragListeners.clear();
    if (!cell || _drag.cell() != cell) {
        clearMouseEvent(false);
        return;
    }
    _drag.release(*this, {});
    clearMouseEvent(false);
    const bool fromList = _stuffList->contains(cell.get());
    const bool onTab = !fromList && cell->parent().get() == this;
    const bool over = checkPosition(cell, fromList);
    auto goHome = [this, &cell] {
        for (std::int32_t i = 0; i < _stuffList->numChildren() && i < static_cast<std::int32_t>(_homes.size()); ++i)
            if (_stuffList->getChildAt(i).get() == cell.get())
                utils::CellDrag::returnHome(cell, std::trunc(_homes[i].first), std::trunc(_homes[i].second));
    };
    bool renew = true;
    if (fromList) {
        if (!over) {
            goHome();
        } else if (!_selectDesignVO || !_selectDesignVO->available) {
            goHome();
            tip(lang(u"380071"));
            renew = false;
        } else if (_selectDesignVO->max_rare >= cell->data().as<ItemStuffVO>()->rare) {
            setStuffArray();
            setStuffDesitionItem();
            setStuffDesition();
        } else {
            goHome();
            tip(lang(u"380086"));
            renew = false;
        }
    } else if (onTab) {
        auto own = _currentStuffDesition.lock();
        if (over && own && own->slotIndex() == cell->index) {
            utils::CellDrag::returnHome(cell, _imgList->x() + own->x(), _imgList->y() + own->y());
        } else {
            removeStuffArray();
        }
    } else if (over) {
        setStuffDesition();
    } else {
        renew = false;
    }
    if (renew) html(stuffWeightText, getCurrentWeightByAllStuffs());
    guide::GuideManager::getInstance()->checkData();
}

rt::Ref<rt::Point> ShipCreateTab::getShipStuffItemPoint() {
    const auto& guide = guide::GuideManager::getInstance();
    const auto& target = guide->currentGuideTarget();
    if (!target || target->tab != common::WindowName::SHIPYARD_SHIP_CREATE_TAB) return nullptr;
    if (_main->nowPanelName() != common::WindowName::SHIPYARD_SHIP_CREATE_TAB) return nullptr;
    auto cell = _currentStuffItem.lock();
    if (!_selectDesignVO || !cell) return nullptr;
    auto s = cell->data().as<ItemStuffVO>();
    if (s && _stuffArray)
        for (std::size_t i = 0; i < _stuffArray->length(); ++i) {
            auto r = _stuffArray->get(i).as<ItemStuffVO>();
            if (!r || !r->role_item_id.isEmpty() || r->design_set != s->design_set) continue;
            if (auto c = slotCell(static_cast<std::int32_t>(i))) {
                auto p = rt::make<rt::Point>(
                    localToGlobal(rt::Point(_imgList->x() + c->x() + c->width() / 2, _imgList->y() + c->y())));
                guide->guideOperate(p, u"040204", 3, 2);
            }
            return nullptr;
        }
    return getStuffPoint();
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
        if (auto placed = rt::as<StuffItem>(getChildByName(TEMP_CATEGORY + digits(i))))
            if (auto s = placed->data().as<ItemStuffVO>()) weight += s->weight;
    }
    if (weight > _selectDesignVO->current_weight) {
        tip(lang(u"380073"));
        return false;
    }
    return true;
}

void ShipCreateTab::acceptHandler(rt::MouseEvent&) {
    if (!_selectDesignVO) return;
    if (!_selectDesignVO->available) return tip(lang(u"380071"));
    if (!weightAndSlotTest()) return;
    auto ship = shipOf(_selectDesignVO->ship_id);
    const rt::String title = ship ? colouredTitle(ship->title, static_cast<std::int32_t>(ship->rare)) : rt::String();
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
    if (!_selectDesignVO) return;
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
    const std::int32_t vip = _main->role() ? static_cast<std::int32_t>(_main->role()->vip) : 0;
    if (vip < static_cast<std::int32_t>(s->require_vip)) return;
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
    return rt::make<rt::Point>(localToGlobal(rt::Point(createBtn->x() + createBtn->width() / 2 - 4, createBtn->y())));
}

rt::Ref<rt::Point> ShipCreateTab::getStuffPoint() {
    if (!_selectDesignVO || !_stuffArray) return nullptr;
    const auto& guide = guide::GuideManager::getInstance();
    bool pointedAtPager = false;
    auto fits = [this](const ItemStuffVO& s, const ItemStuffVO& r) {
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
        if (typeValue() == ItemStuffVO::ALL && _tempStuffData) {
            bool elsewhere = false;
            for (std::int32_t i = 0; i < _tempStuffData->length() && !elsewhere; ++i)
                if (auto s = _tempStuffData->getValueByIndex(i).as<ItemStuffVO>(); s && fits(*s, *r)) elsewhere = true;
            if (elsewhere) {
                pointedAtPager = true;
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
        if (target && target->tab == common::WindowName::SHIPYARD_SHIP_CREATE_TAB &&
            _main->nowPanelName() == common::WindowName::SHIPYARD_SHIP_CREATE_TAB) {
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
