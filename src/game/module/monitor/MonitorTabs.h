#pragma once
// The monitor window's tabs: each shows one list of the request monitor (MonitorVO) in rows,
// rebuilt whenever the list changes while the tab is shown, in a scroll bar, with a clear link
// that empties that list only. NetTab shows the completed (or, isError, the failed) HTTP
// requests; SocketTab the socket events (or, isReceive, the received system messages). A tab is
// bound to its list only between startup and reset; its bindings go with it. Layout: GameUI.xml
// netTab / socketTab (bgShape, clearText, scrollBar.property, config.scrollHeight and width,
// list.property and lineHeight, the item element's column heads).
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::monitor {

class MonitorTab : public display::GameSprite {
    RT_CLASS(MonitorTab, display::GameSprite)
public:
    // layoutName: the tab's element; item: its row element; rowClass: the row renderer;
    // lists: the two MonitorVO properties (the flagged one second).
    MonitorTab(const rt::String& layoutName, const rt::String& item, const rt::ClassInfo& rowClass,
               const rt::String& list, const rt::String& flaggedList, bool flag);

    // The binding's target: the shown list's new map.
    void setList(const rt::Value& value);
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<rt::DisplayObject> bgShape;
    rt::Ref<display::GameTextField> clearText;

protected:
    void startup() override;
    void reset() override;

private:
    void init();
    void buildList(const rt::Ref<utils::HashMap>& map);
    void clearClickHandler(rt::MouseEvent& e);
    const rt::String& ownList() const { return _flag ? _flaggedList : _listName; }

    ui::Layout _layout;
    const rt::ClassInfo* _rowClass;
    rt::String _listName, _flaggedList;
    bool _flag;
    rt::Ref<vo::monitor::MonitorVO> _vo;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<utils::bind::BindUtils> _listBind, _flaggedListBind;
    rt::Connections _tabListeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

class NetTab : public MonitorTab {
    RT_CLASS(NetTab, MonitorTab)
public:
    explicit NetTab(bool isError = false);
};

class SocketTab : public MonitorTab {
    RT_CLASS(SocketTab, MonitorTab)
public:
    explicit SocketTab(bool isReceive = false);
};

}  // namespace game::module::monitor
