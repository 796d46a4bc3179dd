/*
 * Shows one list of the shared MonitorVO as scrolling rows. The flag given to the constructor
 * chooses between two property names, and ownList, startup and the clear link all follow that
 * choice. While the tab is shown, a change of the property goes through the binding to setList and
 * on to buildList, which replaces the whole List component; clearing takes the same path by
 * assigning an empty map.
 */
#include "game/module/monitor/MonitorTabs.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/monitor/MonitorItems.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/utils/HashMap.h"
#include "game/ui/Layout.h"
#include "game/vo/monitor/MonitorVO.h"
#include "rt/MouseEvent.h"

namespace game::module::monitor {

RT_DEFINE_CLASS(MonitorTab, "game.module.monitor.MonitorTab") {
    c.var(u"bgShape", &MonitorTab::bgShape).var(u"clearText", &MonitorTab::clearText);
}
RT_DEFINE_CLASS(NetTab, "game.module.monitor.NetTab") {}
RT_DEFINE_CLASS(SocketTab, "game.module.monitor.SocketTab") {}

MonitorTab::MonitorTab(const rt::String& layoutName, const rt::String& item, const rt::ClassInfo& rowClass,
                       const rt::String& list, const rt::String& flaggedList, bool flag)
    : _rowClass(&rowClass), _listName(list), _flaggedList(flaggedList), _flag(flag),
      _list(rt::make<components::velmarComponents::List>()) {  // empty, on no layer, until the first rows
    using Kind = ui::Layout::Kind;
    _layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), layoutName);
    // The tab's parts in its view box, stored in its fields; the column heads from the item's element.
    auto view = rt::make<rt::Sprite>();
    view->setName(u"view");
    addChild(view);
    // The tab's own element fills the fields, while the item's element below adds only static
    // texts, so the heads come from the same place as the rows.
    _layout.build(*view, *this, {Kind::DisplayObject, Kind::Text});
    _layout.entry(item).build(*view, *this, {Kind::StaticText});
    _vo = MonitorManager::getInstance()->monitorVO();

    scrollBar = _layout.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this);

    // Both bindings exist for the tab's life; only its own list's is bound, while it is shown.
    const auto setter = [this](const rt::Value& value) { setList(value); };
    _listBind = _bindings.setter(_vo, list, setter);
    _flaggedListBind = _bindings.setter(_vo, flaggedList, setter);
    // Both start unbound, so no change reaches setList until startup binds one of them.
    _listBind->unbind();
    _flaggedListBind->unbind();
    init();
    clearText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"200813"), u"#"));
}

void MonitorTab::init() { scrollBar->setHeight(_layout.entry(u"config").integer(u"scrollHeight"), 20); }

// The property is read anew at each start, because records may have been added while the tab was
// unbound.
void MonitorTab::startup() {
    GameSprite::startup();
    const auto value = rt::getProperty(*_vo, ownList());
    (_flag ? _flaggedListBind : _listBind)->bind();
    // Called directly, not through setList, so even a missing or empty map puts a List on the tab;
    // buildList counts a null map as zero rows.
    buildList(value.as<utils::HashMap>());
    _tabListeners.on(*clearText, rt::MouseEvent::CLICK, this, &MonitorTab::clearClickHandler);
}

// Undoes startup. Both bindings are released without asking which one was bound, and the click
// listener is removed so that the next startup does not add a second one.
void MonitorTab::reset() {
    _listBind->unbind();
    _flaggedListBind->unbind();
    GameSprite::reset();
    _tabListeners.off(*clearText, rt::MouseEvent::CLICK, this, &MonitorTab::clearClickHandler);
}

void MonitorTab::setList(const rt::Value& value) {
    const auto map = value.as<utils::HashMap>();
    // An empty map only takes the data from the present List; the component itself stays until
    // records arrive again.
    if (!map || map->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    buildList(map);
}

void MonitorTab::buildList(const rt::Ref<utils::HashMap>& map) {
    // The map's length goes into the constructor, hence a new List for each filled map.
    auto list = rt::make<components::velmarComponents::List>(map ? map->length() : 0, 1, _rowClass, 0, 0);
    // The old List leaves the display before its successor is placed, or the two would overlap.
    // The one made in the constructor has no parent yet.
    if (const auto p = _list->parent()) p->removeChild(_list);
    _list = _layout.place(list, u"list", *this);
    list->setData(map);
    // The scroll bar has to be pointed at the new List each time, as it would otherwise go on with
    // the removed one.
    scrollBar->setSource(list, _layout.entry(u"list").integer(u"lineHeight"), _layout.entry(u"config").integer(u"width"),
                         true);
}

// Assigns a fresh map to the property and does not touch the rows itself; the binding then brings
// the empty map to setList.
void MonitorTab::clearClickHandler(rt::MouseEvent&) { rt::setProperty(*_vo, ownList(), rt::Value(rt::make<utils::HashMap>())); }

NetTab::NetTab(bool isError)
    : MonitorTab(u"netTab", u"netItem", NetItem::staticClassInfo(), u"netHashMap", u"errorHashMap", isError) {}

// The flagged list here is the received one, so false shows socketErrorHashMap, whereas for NetTab
// it is true that shows the errors.
SocketTab::SocketTab(bool isReceive)
    : MonitorTab(u"socketTab", u"socketItem", SocketItem::staticClassInfo(), u"socketErrorHashMap",
                 u"socketReceiveHashMap", isReceive) {}

}  // namespace game::module::monitor
