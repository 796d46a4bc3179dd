/*
 * Runs the map picker around one stored callback. show stores the callback and opens the window;
 * setValue and the binding on the item model's list both lead to buildList, which replaces the
 * whole list; a chosen cell or the cancel button answers through the callback and closes. The
 * list's listeners sit in a connection set of their own, so that they can be dropped with each
 * list while the cancel button's stays. setValue, reset and a choice also have the guide check its
 * data again.
 */
#include "game/module/discover/TreasureMapWindow.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/discover/TreasureMapItem.h"
#include "game/module/guide/GuideManager.h"
#include "game/ui/Layout.h"
#include "game/utils/IHashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"

namespace game::module::discover {

RT_DEFINE_CLASS(TreasureMapWindow, "game.module.discover.TreasureMapWindow") {
    c.var(u"cancelBtn", &TreasureMapWindow::cancelBtn);
}

namespace {
ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_DISCOVER(), u"treasureMapWindow"); }

// Wraps the function in an rt::Object so that the singleton store can hold it; it lives outside
// the window, so show can set it before the window exists.
struct Select : rt::Object {
    TreasureMapWindow::SelectFunction fun;
};

void checkGuide() {
    if (const auto guide = guide::GuideManager::getInstance()) guide->checkData();
}
}  // namespace

TreasureMapWindow::SelectFunction& TreasureMapWindow::selectFunction() {
    return rt::Singletons::instance<Select>([] { return rt::make<Select>(); })->fun;
}

TreasureMapWindow::TreasureMapWindow(Token)
    : SinglePanel1(common::lang(u"110500"), common::WindowName::TREASURE_MAP_WINDOW, 251, 352, u"singlePanel2") {}

void TreasureMapWindow::onCreated(Token) {
    setName(u"treasureMapWindow");
    const auto l = layout();
    l.build(*this, *this, {ui::Layout::Kind::Button});
    // Connected once for the window's life, unlike the list's listeners, which addOrRemoveEvent
    // renews.
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &TreasureMapWindow::closeHandler);
    const auto pages = model::ItemModelLocator::getInstance()->mapsItems->itemList;
    _bindings.setter(pages, u"showList", this, &TreasureMapWindow::dataListChanged);
    _scrollBar = l.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this, u"scrollBar");
    _woringTxt = l.place(rt::make<display::GameTextField>(), u"woringTxt", *this, u"woringTxt");
    _woringTxt->setAutoSize(u"left");
    _woringTxt->setText(common::lang(u"110520"));
    _scrollBar->setHeight(l.entry(u"config").integer(u"scrollHeight", 280), 20);
}

void TreasureMapWindow::show(const rt::Value& value, SelectFunction fun) {
    // Stored before opening, so that a choice in the opened window reaches this caller and not the
    // previous one.
    selectFunction() = std::move(fun);
    open<TreasureMapWindow>(value);
}

void TreasureMapWindow::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    buildList(value);
    const auto maps = value.as<utils::IHashMap>();
    _woringTxt->setVisible(!maps || maps->length() == 0);
    checkGuide();
    // buildList has just cleared the listeners along with the old list, so the new one must be
    // connected here.
    addOrRemoveEvent(true);
}

void TreasureMapWindow::dataListChanged(const rt::Value& value) {
    buildList(value);
    addOrRemoveEvent(true);
}

// Makes a list sized to the number of maps: 7 maps give 7 cells in rows of 3, 3 and 1. A value
// that is no map table counts as 0 and gives an empty list. The caller has to connect the
// listeners afterwards.
void TreasureMapWindow::buildList(const rt::Value& value) {
    const auto maps = value.as<utils::IHashMap>();
    const std::int32_t n = maps ? maps->length() : 0;
    if (_list) {
        _listListeners.clear();
        _list->setData(nullptr);
        // The parent is looked up at this moment, since the list is handed to the scroll bar after
        // being placed on the window.
        if (const auto parent = _list->parent()) parent->removeChild(_list);
    }
    const auto l = layout();
    _list = l.place(rt::make<components::velmarComponents::List>(n, 3, &TreasureMapItem::staticClassInfo(), 4, 4, u"",
                                                                  false),
                    u"list", *this, u"list");
    _list->setData(maps);
    const auto listEntry = l.entry(u"list");
    const std::int32_t lineHeight = listEntry.integer(u"lineHeight", 80);
    _scrollBar->lineHeight(lineHeight);
    _scrollBar->setSource(_list, lineHeight, listEntry.integer(u"lwidth", 0));
}

void TreasureMapWindow::addOrRemoveEvent(bool flag) {
    // Clearing first makes repeated calls harmless: setValue followed by startup still leaves one
    // connection, where two would run the callback twice for one click.
    _listListeners.clear();
    if (!_list) return;
    if (flag)
        _listListeners.on(*_list, components::velmarComponents::events::ListEvent::ITEM_SELECTED, this,
                          &TreasureMapWindow::onTreasureItemClick);
    else
        _list->setData(nullptr);
}

void TreasureMapWindow::startup() {
    // Only the listeners come back here; cells emptied by reset are filled again by buildList.
    SinglePanel1::startup();
    addOrRemoveEvent(true);
}

void TreasureMapWindow::reset() {
    SinglePanel1::reset();
    addOrRemoveEvent(false);
    checkGuide();
}

void TreasureMapWindow::onTreasureItemClick(components::velmarComponents::events::ListEvent& e) {
    const auto row = e.data.as<TreasureMapItem>();
    const auto map = row ? row->map() : nullptr;
    // The function is copied out of the store, so a callback that calls show, and thereby replaces
    // the stored one, does not destroy the function while it runs.
    if (const auto fun = selectFunction()) fun(map);
    click_closeBtn();
    checkGuide();
}

void TreasureMapWindow::closeHandler(rt::MouseEvent&) {
    if (const auto fun = selectFunction()) fun(nullptr);
    click_closeBtn();
}

// Walks the cells in child order, passing over empty and greyed ones, and adds up the offsets of
// scroll bar, list and cell. With the bar at x 10, the list at 0 and a 70 wide cell at 74, x is 10
// + 0 + 74 + 35 = 119; y is the cell's top edge.
rt::Ref<rt::Point> TreasureMapWindow::getMapPoint() const {
    if (!_list) return nullptr;
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto row = rt::as<TreasureMapItem>(_list->getChildAt(i));
        const auto map = row ? row->map() : nullptr;
        if (!map || !map->available) continue;
        const rt::Point p = localToGlobal(rt::Point(_scrollBar->x() + _list->x() + row->x() + row->width() / 2,
                                                    _scrollBar->y() + _list->y() + row->y()));
        return rt::make<rt::Point>(p);
    }
    return nullptr;
}

}  // namespace game::module::discover
