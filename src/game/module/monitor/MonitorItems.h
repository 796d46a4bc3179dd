#pragma once
// The rows of the monitor window's lists: NetItem shows one HTTP request (its action, the
// client and server times against the server clock offset, the client's round trip in grey up
// to 1000 ms and red above), SocketItem one socket event or system message (its code, type and
// parameter, escaped, and its time). Both rows have a "请求" and a "返回" link that print the
// record's request or reply text into the debug console; a link without text is hidden
// (SocketItem). The row's text fields come from GameUI.xml netTab.netItem / socketTab.socketItem,
// built by each row kind into its fields (in the row's "cells" box).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::monitor {

class MonitorItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(MonitorItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    // Builds the row from the item element tab.item of the game-UI layout.
    MonitorItem(const rt::String& tab, const rt::String& item);

    rt::Ref<components::TextLink> requestTextLink;
    rt::Ref<components::TextLink> responeTextLink;

protected:
    void setStrings(const rt::String& request, const rt::String& respone);

    rt::String _requestString;
    rt::String _responeString;
    // The row's element and the box of its text fields.
    ui::Layout _layout;
    rt::Ref<rt::Sprite> _cells;

private:
    void onClick(rt::MouseEvent& e);

    rt::Connections _itemListeners;  // the last member: it goes first
};

class NetItem : public MonitorItem {
    RT_CLASS(NetItem, MonitorItem)
public:
    NetItem();

    rt::Ref<display::GameTextField> action, requestDateTime, serverGetDateTime, serverRuningTime,
        serverResponeDateTime, responeDateTime, clintRuningTime;

protected:
    void dataChanged() override;
};

class SocketItem : public MonitorItem {
    RT_CLASS(SocketItem, MonitorItem)
public:
    SocketItem();

    rt::Ref<display::GameTextField> action, code, type, param, serverResponeDateTime, responeDateTime;

protected:
    void dataChanged() override;
};

}  // namespace game::module::monitor
