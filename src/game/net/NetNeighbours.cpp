#include "game/net/NetNeighbours.h"

#include "game/mvc/control/MvcEvent.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"

namespace game::net {

NetNeighbours& NetNeighbours::get() {
    return *rt::Singletons::instance<NetNeighbours>([] { return rt::make<NetNeighbours>(); });
}

NetNeighbours::NetNeighbours() = default;
NetNeighbours::~NetNeighbours() = default;

rt::String NetNeighbours::colored(const rt::String& text, const rt::String& color, bool isBold) {
    rt::String inner = isBold ? rt::String(u"<b>") + text + u"</b>" : text;
    return rt::String(u"<font color='#") + color + u"'>" + inner + u"</font>";
}

rt::Ref<mvc::control::MvcEvent> NetNeighbours::plainUpdateEvent(const rt::Ref<rt::DynObject>& data) {
    return rt::make<mvc::control::MvcEvent>(u"CommonUpdateEvent", rt::Value(data));
}

}  // namespace game::net
