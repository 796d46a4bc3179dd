#include "game/module/shipyard/inherit/ShipInheritTab.h"

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritInfoEvent.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritPreviewEvent.h"
#include "game/events/shipyard/inherit/ShipyardInheritEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/inherit/InheritRules.h"
#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/module/shipyard/inherit/ShipInheritRaido.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/SlotPairDrag.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/common/TipResultVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenLite.h"

namespace game::module::shipyard::inherit {

using T = ShipInheritTab;
RT_DEFINE_CLASS(ShipInheritTab, "game.module.shipyard.inherit.ShipInheritTab") {
    c.constructible()
        .var(u"inheritArrow", &T::inheritArrow)
        .var(u"parentTextField", &T::parentTextField)
        .var(u"childTextField", &T::childTextField)
        .var(u"warningParentText", &T::warningParentText)
        .var(u"warningChildText", &T::warningChildText)
        .var(u"inheritBtn", &T::inheritBtn)
        .var(u"cancelBtn", &T::cancelBtn);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using utils::bind::BindUtils;
using vo::fleet::EnhanceSimpleVO;
using vo::shipyard::ShipSimpleVO;

namespace {

struct Statics : rt::Object {
    rt::Ref<EnhanceSimpleVO> selectInheritRadio;
    rt::Ref<components::RadioButtonGroup> group;
    rt::Ref<game::utils::HashMap> previewHashData;
};

Statics& statics() { return *rt::Singletons::instance<Statics>([] { return rt::make<Statics>(); }); }

gameUI::chatnew::ChatUserOptionTipPanel& options() { return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance(); }

void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
}

void message(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

void send(const rt::Ref<rt::Event>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_SHIPYARD, e);
}

// Also for the sparks, which only a document with their views has.
void setShown(const rt::Ref<rt::DisplayObject>& view, bool on) {
    if (view) view->setVisible(on);
}

void setHtml(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

rt::String decimal(double v) { return rt::numberToString(v); }

using game::utils::slotPair::glow;

rt::Ref<ShipSimpleVO> shipOf(const ShipItem* item) { return item ? item->data().as<ShipSimpleVO>() : nullptr; }

bool sameShip(const rt::Ref<ShipSimpleVO>& a, const rt::Ref<ShipSimpleVO>& b) {
    return a && b && a->role_ship_id == b->role_ship_id;
}

// The child's spirit level after the inheritance, with the parent P.
std::uint32_t spiritAfter(const rt::Ref<ShipSimpleVO>& parent) { return parent ? InheritRules::childSpiritLevel(*parent) : 0; }

}  // namespace

rt::Ref<EnhanceSimpleVO>& ShipInheritTab::selectInheritRadio() { return statics().selectInheritRadio; }
rt::Ref<components::RadioButtonGroup>& ShipInheritTab::group() { return statics().group; }
rt::Ref<game::utils::HashMap>& ShipInheritTab::previewHashData() { return statics().previewHashData; }

ShipInheritTab::ShipInheritTab() {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_SHIPYARD(), u"shipInheritTab");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _list = config.place(rt::make<List>(3, 2, &ShipItem::staticClassInfo()), u"list", *this, u"list");
    _inheritRadioList =
        config.place(rt::make<List>(1, 2, &ShipInheritRaido::staticClassInfo()), u"inheritRadioList", *this, u"inheritRadioList");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    // The slot areas are named after their fields: the slots' cells take the slots' names.
    parentShipItem = config.view(u"parentShip", *this, u"parentShipItem");
    childShipItem = config.view(u"childShip", *this, u"childShipItem");
    _parentInheritShip = config.place(rt::make<ShipInheritItem>(), u"parentInheritShip", *this, u"parentInheritShip");
    _childInheritShip = config.place(rt::make<ShipInheritItem>(), u"childInheritShip", *this, u"childInheritShip");
    sparkBoxParent = rt::as<rt::MovieClip>(config.view(u"sparkBoxParent", *this, u"sparkBoxParent"));
    sparkBoxChild = rt::as<rt::MovieClip>(config.view(u"sparkBoxChild", *this, u"sparkBoxChild"));

    _vo = model::MainModelLocator::getInstance()->main;
    _shipsVO = model::ShipyardModelLocator::getInstance()->sellShips;
    _bindings.setter(_vo, u"ships", [this](const rt::Value& v) { setList(v.as<game::utils::HashMap>()); });
    _bindings.setter(_shipsVO, u"shipInheritList",
                     [this](const rt::Value& v) { setRadioList(v.as<game::utils::HashMap>()); });
    _bindings.setter(_shipsVO, u"shipInheritHashMap",
                     [this](const rt::Value& v) { setInheritShips(v.as<game::utils::HashMap>()); });
    _bindings.unbind();

    setHtml(parentTextField, lang(u"380082"));
    setHtml(childTextField, lang(u"380083"));
    // Empty slots until a ship is put in; no options yet.
    setShown(_parentInheritShip, false);
    setShown(_childInheritShip, false);
    setShown(inheritBtn, false);
    setShown(inheritArrow, false);
    setShown(sparkBoxParent, false);
    setShown(sparkBoxChild, false);
}

// A drag under way ends with the tab: the ship tips come back.
ShipInheritTab::~ShipInheritTab() { endDrag(); }

rt::Ref<game::utils::IHashMap> ShipInheritTab::radioList() const { return _inheritRadioList->data(); }

rt::Ref<ShipItem> ShipInheritTab::slotItem(const rt::String& category) const {
    return rt::as<ShipItem>(getChildByName(category));
}

bool ShipInheritTab::inList(const rt::DisplayObject& item) const { return item.parent().get() == _list.get(); }

// ---- lifecycle ----

void ShipInheritTab::startup() {
    GameSprite::startup();
    _bindings.bind();
    if (const auto& ships = _vo->ships()) _tempShipData = rt::as<game::utils::HashMap>(ships->clone());
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &T::removeChatUserOptionHandler);
    _listeners.on(*_inheritRadioList, ListEvent::ITEM_SELECTED, this, &T::inheritRadioItemClickHandler);
    send(rt::make<events::shipyard::inherit::ShipyardGetInheritInfoEvent>());
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &T::cancelHandler);
    _listeners.on(*inheritBtn, rt::MouseEvent::CLICK, this, &T::inhertBtnClickHandler);
}

void ShipInheritTab::reset() {
    GameSprite::reset();
    endDrag();
    _vo->selectShip(nullptr);
    closeShipTip();
    options().removeEvent();
    _listeners.clear();
    _itemListeners.clear();
    _slotListeners.clear();
    _list->setData(nullptr);
    _initpositionObj.clear();
    _selectParentShip = nullptr;
    _selectChildShip = nullptr;
    setShown(_parentInheritShip, false);
    setShown(_childInheritShip, false);
    setShown(parentTextField, true);
    setShown(childTextField, true);
    _bindings.unbind();
    setShown(sparkBoxParent, false);
    setShown(sparkBoxChild, false);
    setShown(inheritArrow, false);
    clear();
    setShown(inheritBtn, false);
    _inheritRadioList->setData(nullptr);
    setHtml(warningParentText, u"");
    setHtml(warningChildText, u"");
}

// ---- the ship list ----

void ShipInheritTab::setList(const rt::Ref<game::utils::HashMap>& value) {
    if (!value || value->length() == 0) {
        endDrag();
        _itemListeners.clear();
        _list->setData(nullptr);
        return;
    }
    // Without a copy taken at startup (no ship list then) the first list is the copy.
    if (!_tempShipData) _tempShipData = rt::as<game::utils::HashMap>(value->clone());
    _tempData = rt::as<game::utils::HashMap>(value->clone());
    if (value->length() == _tempShipData->length()) {
        _tempShipData = rt::as<game::utils::HashMap>(value->clone());
        for (const auto& s : {_selectParentShip, _selectChildShip})
            if (s) _tempData->removeByKey(rt::Value(s->role_ship_id));
    }
    for (const char16_t* category : {PARENT_SHIP, CHILD_SHIP}) {
        auto& slot = category == PARENT_SHIP ? _selectParentShip : _selectChildShip;
        if (!slot) continue;
        auto now = value->getValueByKey(rt::Value(slot->role_ship_id)).as<ShipSimpleVO>();
        if (!now) {
            // The player no longer has the ship: it leaves its slot and the options go.
            emptySlot(category);
            clearInheritRadioList();
            continue;
        }
        slot->level = now->level;
        auto& panel = category == PARENT_SHIP ? _parentInheritShip : _childInheritShip;
        panel->setData(slot);
        setInheritShip(slot, category);
    }
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    const std::int32_t pages = (_tempData->length() + shipEachNum - 1) / shipEachNum;
    _page->setPageNum(pages == 0 ? 1 : pages);
    showPage();
}

void ShipInheritTab::initShipListData() {
    if (!_tempData) return;
    const std::int32_t pages = std::max<std::int32_t>(1, (_tempData->length() + shipEachNum - 1) / shipEachNum);
    _page->setPageNum(pages);
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    if (_page->currentPage() > pages) _page->setCurrentPage(pages);
    showPage();
}

void ShipInheritTab::showPage() {
    // A cell of the page being replaced may be under way.
    if (_currentItem && inList(*_currentItem)) endDrag();
    game::utils::slotPair::stopGlides(*this, *_list, {});
    _list->setData(game::utils::PagesUtil::getCurrentPageData(_tempData, shipEachNum, _page->currentPage()));
    initShipEvent();
}

void ShipInheritTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    showPage();
}

// ---- the slots ----

void ShipInheritTab::setInheritShip(const rt::Ref<ShipSimpleVO>& ship, const rt::String& category) {
    if (!ship) return;
    if (auto old = slotItem(category)) {
        if (old == _currentItem) endDrag();
        game::utils::slotPair::removeCell(*this, old, [this](ShipItem& c) { unlisten(c); });
    }
    auto item = rt::make<ShipItem>();
    item->setData(rt::Value(ship));
    item->setName(category);
    const bool parent = category == PARENT_SHIP;
    const auto& area = parent ? parentShipItem : childShipItem;
    if (area) {
        item->setX(area->x() - 9);
        item->setY(area->y() - 5);
    }
    // The slot keeps its own copy; the cabins and the spirit state stay the model's.
    auto copy = com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(ship)).as<ShipSimpleVO>();
    if (!copy) return;
    copy->spaces = ship->spaces;
    copy->spirit_info = ship->spirit_info;
    auto& slot = parent ? _selectParentShip : _selectChildShip;
    auto& panel = parent ? _parentInheritShip : _childInheritShip;
    slot = copy;
    panel->setData(slot);
    setShown(panel, true);
    setShown(parent ? parentTextField : childTextField, false);
    item->setData(rt::Value(slot));
    addChild(item);
    item->clear();
    setShown(item->bg2, false);
    listenToItem(*item, false);
}

void ShipInheritTab::emptySlot(const rt::String& category) {
    const bool parent = category == PARENT_SHIP;
    (parent ? _selectParentShip : _selectChildShip) = nullptr;
    if (auto item = slotItem(category)) {
        if (item == _currentItem) endDrag();
        game::utils::slotPair::removeCell(*this, item, [this](ShipItem& c) { unlisten(c); });
    }
    setShown(parent ? _parentInheritShip : _childInheritShip, false);
    setShown(parent ? parentTextField : childTextField, true);
}

void ShipInheritTab::clear() {
    for (const char16_t* category : {PARENT_SHIP, CHILD_SHIP})
        while (auto item = slotItem(category))
            game::utils::slotPair::removeCell(*this, item, [this](ShipItem& c) { unlisten(c); });
}

void ShipInheritTab::setWarningTextByCategory(const rt::String& str, const rt::String& category) {
    const rt::String warning = game::utils::slotPair::warningOf(str);
    const bool parent = category == PARENT_SHIP;
    setHtml(warningParentText, parent ? warning : rt::String());
    setHtml(warningChildText, parent ? rt::String() : warning);
}

void ShipInheritTab::cancelHandler(rt::MouseEvent&) {
    send(rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE, rt::Value(rt::String())));
}

// ---- options, preview, confirmation ----

void ShipInheritTab::setRadioList(const rt::Ref<game::utils::HashMap>& value) {
    selectInheritRadio() = nullptr;
    group() = rt::make<components::RadioButtonGroup>();
    _inheritRadioList->setData(value);
    if (!selectInheritRadio() && _inheritRadioList->numChildren() > 0) _inheritRadioList->setSelectedIndex(0);
    _parentInheritShip->clear();
    _childInheritShip->clear();
    setLevelTextByCategory(PARENT_SHIP);
    setLevelTextByCategory(CHILD_SHIP);
    setShown(inheritBtn, true);
    setShown(inheritArrow, true);
    setHtml(warningParentText, u"");
    setHtml(warningChildText, u"");
}

void ShipInheritTab::inheritRadioItemClickHandler(ListEvent& e) {
    auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    auto option = render ? render->data().as<EnhanceSimpleVO>() : e.data.as<EnhanceSimpleVO>();
    if (!option) return;
    selectInheritRadio() = option;
    setLevelTextByCategory(PARENT_SHIP);
    setLevelTextByCategory(CHILD_SHIP);
}

void ShipInheritTab::setLevelTextByCategory(const rt::String& category) {
    const auto& p = _selectParentShip;
    const auto& c = _selectChildShip;
    if (category == PARENT_SHIP) {
        auto& panel = *_parentInheritShip;
        setHtml(panel.inheritLevelText, u"0");
        if (p && p->level != 0) setShown(panel.downArrow, true);
        setHtml(panel.inheritSpiritText, u"0");
        setShown(panel.arrowText, true);
        return;
    }
    auto& panel = *_childInheritShip;
    const auto& option = selectInheritRadio();
    if (option && p) {
        const std::uint32_t own = c ? c->level : 0;
        const std::uint32_t level = InheritRules::childLevel(p->level, own, option->enhance_id);
        setHtml(panel.inheritLevelText, decimal(level));
        if (own > level) {
            setShown(panel.downArrow, true);
            setShown(panel.upArrow, false);
        } else if (own < level) {
            setShown(panel.upArrow, true);
            setShown(panel.downArrow, false);
        } else {
            setHtml(panel.inheritLevelText, u"");
            setShown(panel.upArrow, false);
            setShown(panel.downArrow, false);
        }
        _childLevel = level;
    }
    if (p) {
        setHtml(panel.inheritSpiritText, decimal(spiritAfter(p)));
        setShown(panel.arrowText, true);
    }
}

void ShipInheritTab::clearInheritRadioList() {
    _inheritRadioList->setData(nullptr);
    selectInheritRadio() = nullptr;
    setShown(inheritBtn, false);
    setShown(inheritArrow, false);
    setHtml(warningParentText, u"");
    setHtml(warningChildText, u"");
    _parentInheritShip->clear();
    _childInheritShip->clear();
}

void ShipInheritTab::inhertBtnClickHandler(rt::MouseEvent&) {
    const auto& p = _selectParentShip;
    const auto& c = _selectChildShip;
    if (!p) {
        message(lang(u"380053"));
        return setWarningTextByCategory(lang(u"380106"), PARENT_SHIP);
    }
    if (!c) {
        message(lang(u"380054"));
        return setWarningTextByCategory(lang(u"380107"), CHILD_SHIP);
    }
    const auto option = selectInheritRadio();
    if (!option) return;
    if (const auto refusal = InheritRules::checkPair(*p, *c, false)) {
        message(lang(refusal.tip));
        return setWarningTextByCategory(lang(refusal.warning), PARENT_SHIP);
    }
    const rt::String text = game::utils::StringUtil::substitute(lang(u"380111"), rt::Value(static_cast<double>(_childLevel)),
                                                               rt::Value(static_cast<double>(spiritAfter(p))));
    rt::Weak<ShipInheritTab> weak = self<ShipInheritTab>();
    auto confirm = [weak] {
        if (auto tab = weak.lock()) tab->confirmFunction();
    };
    if (option->enhance_id == InheritRules::COIN_OPTION)
        PayPanel::showPayPanel(text, static_cast<std::int32_t>(option->coins), confirm, u"", u"", BuyBasicSinglePanel::COINS_TYPE);
    else if (option->enhance_id == InheritRules::GOLD_OPTION)
        PayPanel::showPayPanel(text, option->golds, confirm, u"", u"", BuyBasicSinglePanel::GOLD_TYPE);
}

void ShipInheritTab::confirmFunction() {
    const auto& p = _selectParentShip;
    const auto& c = _selectChildShip;
    const auto& option = selectInheritRadio();
    // The slots or the options may have changed while the price panel was open.
    if (!p || !c || !option) return;
    send(rt::make<events::shipyard::inherit::ShipyardInheritEvent>(p->role_ship_id, c->role_ship_id,
                                                                    option->enhance_id != InheritRules::COIN_OPTION, false));
}

void ShipInheritTab::setInheritShips(const rt::Ref<game::utils::HashMap>& value) {
    if (!value || value->length() == 0) return;
    bool changed = false;
    for (const char16_t* category : {PARENT_SHIP, CHILD_SHIP}) {
        const bool parent = category == PARENT_SHIP;
        auto slot = parent ? _selectParentShip : _selectChildShip;
        if (!slot) continue;
        auto now = value->getValueByKey(rt::Value(slot->role_ship_id)).as<ShipSimpleVO>();
        if (!now) {
            // The slot stays as it was.
            game::utils::Log::print(this, u"the inheritance reply lacks the slot ship " + slot->role_ship_id);
            continue;
        }
        slot->spirit_info = now->spirit_info;
        slot->level = now->level;
        slot->experience = now->experience;
        slot->prev_exp = now->prev_exp;
        slot->upgrade_exp = now->upgrade_exp;
        (parent ? _parentInheritShip : _childInheritShip)->setData(slot);
        setInheritShip(slot, category);
        changed = true;
        if (const auto& spark = parent ? sparkBoxParent : sparkBoxChild) {
            setChildIndex(spark, numChildren() - 1);
            spark->gotoAndPlay(rt::Value(1));
            spark->setVisible(true);
        }
    }
    if (changed) clearInheritRadioList();
}

// ---- dragging and clicking ----

void ShipInheritTab::initShipEvent() {
    _itemListeners.clear();
    game::utils::slotPair::takeHomes<ShipItem>(*_list, _initpositionObj, [this](ShipItem& item) { listenToItem(item, true); });
}

void ShipInheritTab::listenToItem(ShipItem& item, bool withClick) {
    game::utils::slotPair::listen(inList(item) ? _itemListeners : _slotListeners, item, this, &T::mouseDownHandler,
                                  &T::shipItemMouseOverHandler, &T::shipItemMouseOutHandler, &T::mouseClickHandler, withClick);
}

void ShipInheritTab::unlisten(ShipItem& item) {
    game::utils::slotPair::unlisten(inList(item) ? _itemListeners : _slotListeners, item, this, &T::mouseDownHandler,
                                    &T::shipItemMouseOverHandler, &T::shipItemMouseOutHandler, &T::mouseClickHandler);
}

void ShipInheritTab::mouseDownHandler(rt::MouseEvent& e) {
    auto* raw = e.currentTargetAs<ShipItem>();
    if (!raw || _drag.cell()) return;
    auto item = raw->self<ShipItem>();
    _currentItem = item;
    options().removeEvent();
    const bool fromList = inList(*item);
    closeShipTip();
    setShown(item->bg2, false);
    game::utils::slotPair::press(*this, _list, item, fromList, _drag, fromList ? _itemListeners : _slotListeners, _dragListeners,
                                 &T::mouseClickHandler, &T::mouseReleasedHandler);
    clearMouseEvent(true);
}

void ShipInheritTab::clearMouseEvent(bool flag) {
    // No tool tip opens while a ship is dragged; they come back after.
    game::utils::slotPair::eachCell<ShipItem>(*this, *_list, {PARENT_SHIP, CHILD_SHIP}, _itemListeners, _slotListeners,
                                              [this, flag](ShipItem& item, rt::Connections& on) {
                                                  game::utils::slotPair::tips(on, item, this, &T::shipItemMouseOverHandler,
                                                                              &T::shipItemMouseOutHandler, !flag);
                                              });
    if (!flag) {
        glow(parentShipItem, false);
        glow(childShipItem, false);
        return;
    }
    const auto dragged = shipOf(_currentItem.get());
    if (!dragged) return;
    const auto& p = _selectParentShip;
    const auto& c = _selectChildShip;
    const bool fromParent = sameShip(p, dragged);
    const auto [parentLit, childLit] = game::utils::slotPair::glows(
        inList(*_currentItem), p.get(), c.get(), *dragged, fromParent, !fromParent && sameShip(c, dragged),
        [](const ShipSimpleVO& parent, const ShipSimpleVO& child) { return InheritRules::mayInherit(parent, child); });
    if (parentLit) glow(parentShipItem, true);
    if (childLit) glow(childShipItem, true);
}

void ShipInheritTab::mouseReleasedHandler(rt::MouseEvent&) {
    auto item = _currentItem;
    if (!item || _drag.cell() != item) return;
    _dragListeners.clear();
    _drag.release(*this, {});
    setHtml(warningParentText, u"");
    setHtml(warningChildText, u"");
    setShown(sparkBoxParent, false);
    setShown(sparkBoxChild, false);
    clearMouseEvent(false);
    const auto ship = shipOf(item.get());
    if (!ship) return;
    const double x = mouseX(), y = mouseY();
    const bool overParent = parentShipItem && utils::CellDrag::hit(*parentShipItem, x, y);
    const bool overChild = childShipItem && utils::CellDrag::hit(*childShipItem, x, y);
    const bool isParentShip = sameShip(_selectParentShip, ship) && item == slotItem(PARENT_SHIP);
    const bool isChildShip = sameShip(_selectChildShip, ship) && item == slotItem(CHILD_SHIP);
    const char16_t* onto = game::utils::slotPair::dropSlot(overParent, overChild, isParentShip, isChildShip, PARENT_SHIP, CHILD_SHIP);
    if (!onto) {
        if (inList(*item)) {
            tweenLiteToInitPosition(item);
        } else if (isParentShip || isChildShip) {
            // A slot's ship dropped off the slots, or onto the other slot, goes back to the list's end.
            const rt::String category = isParentShip ? PARENT_SHIP : CHILD_SHIP;
            const auto slot = isParentShip ? _selectParentShip : _selectChildShip;
            if (_tempData) _tempData->add(rt::Value(slot));
            emptySlot(category);
            initShipListData();
            _tempCategory = u"";
            clearInheritRadioList();
        } else {
            clearInheritRadioList();
        }
        return;
    }
    const rt::String category = onto;
    _tempCategory = category;
    checkMouseUpHandler(item, category);
}

void ShipInheritTab::refuse(const rt::Ref<ShipItem>& item, const rt::String& tip, const rt::String& warning,
                            const rt::String& warningCategory) {
    message(lang(tip));
    setWarningTextByCategory(lang(warning), warningCategory);
    tweenLiteToInitPosition(item);
    stopClick(*item);
    _tempCategory = u"";
}

void ShipInheritTab::checkMouseUpHandler(const rt::Ref<ShipItem>& item, const rt::String& category) {
    const auto ship = shipOf(item.get());
    if (!ship) return;
    if (InheritRules::enhancing(*ship)) return refuse(item, u"380114", u"380114", category);
    const bool parent = category == PARENT_SHIP;
    const auto& own = parent ? _selectParentShip : _selectChildShip;
    if (sameShip(own, ship) && !inList(*item)) {
        const auto& panel = parent ? _parentInheritShip : _childInheritShip;
        rt::tween::TweenLite::killTweensOf(item);
        item->setX(panel->x());
        item->setY(panel->y());
        _tempCategory = u"";
        return;
    }
    if (!inList(*item)) return;
    if (const auto other = getReverseShip(category)) {
        const auto& p = parent ? ship : other;
        const auto& c = parent ? other : ship;
        if (const auto refusal = InheritRules::checkPair(*p, *c, true))
            return refuse(item, refusal.tip, refusal.warning, refusal.inParentSlot ? rt::String(PARENT_SHIP) : category);
    }
    stopClick(*item);
    if (_tempData) {
        _tempData->removeByKey(rt::Value(ship->role_ship_id));
        if (own && _tempData) _tempData->add(rt::Value(own));
    }
    setInheritShip(ship, category);
    initShipListData();
    if (_selectParentShip && _selectChildShip)
        send(rt::make<events::shipyard::inherit::ShipyardGetInheritPreviewEvent>(_selectParentShip->role_ship_id,
                                                                                 _selectChildShip->role_ship_id, false));
}

void ShipInheritTab::stopClick(ShipItem& item) {
    (inList(item) ? _itemListeners : _slotListeners).off(item, rt::MouseEvent::CLICK, this, &T::mouseClickHandler);
}

rt::Ref<ShipSimpleVO> ShipInheritTab::getReverseShip(const rt::String& category) const {
    return category == PARENT_SHIP ? _selectChildShip : _selectParentShip;
}

rt::String ShipInheritTab::getReverseCategory(const rt::String& category) {
    return category == PARENT_SHIP ? CHILD_SHIP : PARENT_SHIP;
}

void ShipInheritTab::tweenLiteToInitPosition(const rt::Ref<ShipItem>& item) {
    rt::Weak<ShipInheritTab> weak = self<ShipInheritTab>();
    game::utils::slotPair::glideHome(item, inList(*item), _initpositionObj,
                                     item->name() == PARENT_SHIP ? parentShipItem : childShipItem, -9, -5, [weak] {
                                         if (auto tab = weak.lock()) tab->onCompleteFun();
                                     });
}

void ShipInheritTab::onCompleteFun() {
    if (!_currentItem || !options().isShow()) return;
    placeOptions(*_currentItem);
    options().initDisplayShipOptionTipPanelHandler(rt::Value(_vo->selectShip()));
}

void ShipInheritTab::placeOptions(const ShipItem& item) {
    const auto [x, y] = game::utils::slotPair::optionsAt(*this, item, inList(item) ? _list.get() : nullptr);
    options().setOptionToPosition(x, y);
}

void ShipInheritTab::mouseClickHandler(rt::MouseEvent& e) {
    if (_drag.upTime() - _drag.downTime() > utils::CellDrag::CLICK_MS) return;
    auto* item = e.currentTargetAs<ShipItem>();
    if (!item) return;
    const auto ship = shipOf(item);
    const bool again = sameShip(_vo->selectShip(), ship);
    _vo->selectShip(ship);
    e.stopPropagation();
    if (again) {
        placeOptions(*item);
        options().initDisplayShipOptionTipPanel(rt::Value(ship));
    } else {
        options().removeEvent();
    }
}

void ShipInheritTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    // The cells take the pointer themselves, so a click on a cell has the cell as its target.
    if (target && (dynamic_cast<ShipItem*>(target) || dynamic_cast<ShipItem*>(target->parent().get()))) return;
    options().removeEvent();
}

void ShipInheritTab::shipItemMouseOverHandler(rt::MouseEvent& e) {
    if (common::AppConfig::isApp()) return;
    if (auto ship = shipOf(e.currentTargetAs<ShipItem>())) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}

void ShipInheritTab::shipItemMouseOutHandler(rt::MouseEvent&) {
    if (!common::AppConfig::isApp()) closeShipTip();
}

void ShipInheritTab::endDrag() {
    _dragListeners.clear();
    const bool under = _drag.cell() != nullptr;
    _drag.cancel();
    game::utils::slotPair::stopGlides(*this, *_list, {PARENT_SHIP, CHILD_SHIP});
    _currentItem = nullptr;
    // The tips come back and the highlight goes.
    if (under) clearMouseEvent(false);
}

}  // namespace game::module::shipyard::inherit
