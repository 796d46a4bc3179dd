#pragma once
// The rows of the monitor window's lists: NetItem shows one HTTP request (its action, the
// client and server times against the server clock offset, the client's round trip in grey up
// to 1000 ms and red above), SocketItem one socket event or system message (its code, type and
// parameter, escaped, and its time). Both rows have a "请求" and a "返回" link that print the
// record's request or reply text into the debug console; a link without text is hidden
// (SocketItem). The row's text fields come from GameUI.xml netTab.netItem / socketTab.socketItem.
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"

namespace rt {
class DynObject;
class MouseEvent;
class XML;
}  // namespace rt

namespace game::display {
class GameTextField;
}
namespace game::components {
class TextLink;
}

namespace game::module::monitor {

class MonitorItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(MonitorItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    // Builds the row from the item element tab.item of the game-UI layout.
    MonitorItem(const rt::String& tab, const rt::String& item);
    ~MonitorItem() override;

    rt::Ref<components::TextLink> requestTextLink;
    rt::Ref<components::TextLink> responeTextLink;

protected:
    // The text field of that name, or null.
    rt::Ref<display::GameTextField> field(const rt::String& name) const;
    void setStrings(const rt::String& request, const rt::String& respone);

    rt::String _requestString;
    rt::String _responeString;

private:
    void onClick(rt::MouseEvent& e);

    rt::Ref<rt::DynObject> _fields;
    rt::Connections _itemListeners;  // the last member: it goes first
};

class NetItem : public MonitorItem {
    RT_CLASS(NetItem, MonitorItem)
public:
    NetItem();

protected:
    void dataChanged() override;
};

class SocketItem : public MonitorItem {
    RT_CLASS(SocketItem, MonitorItem)
public:
    SocketItem();

protected:
    void dataChanged() override;
};

}  // namespace game::module::monitor
