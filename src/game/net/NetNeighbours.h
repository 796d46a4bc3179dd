#pragma once
// What the request layer and the reply handling reach outside their own package: the main
// model's lock, the request points, the
// reward pop-ups, alerts and panels, the HUD, the world
// activities and the QQ page. Each is a named slot (rt/Slot.h): the client's wiring
// (game/GameWiring.h) installs those whose targets are built; the others say which subsystem
// they wait for and do the harmless default written beside them until it installs them. Tests
// install the wiring or recording stand-ins (slots() lists them).
#include <cstdint>
#include <functional>
#include <vector>

// The slots' argument types are complete here: a slot's stand-in takes its arguments as values.
#include "game/net/ResultFun.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/DynObject.h"
#include "rt/Slot.h"

namespace game::events::core {
class CloseEvent;
}

namespace game::mvc::control {
class MvcEvent;
}

namespace game::net {

class NetNeighbours : public rt::Object {
public:
    using Monitor = rt::Ref<vo::monitor::MonitorNetVO>;

    // The one set of slots of this run (fresh after every registry reset).
    static NetNeighbours& get();

    // Every slot of the table, in declaration order.
    std::vector<rt::SlotBase*> slots() { return rt::slotsWithin(this, sizeof *this); }

    struct Model {
        // The main state's request lock (default: unlocked).
        rt::Slot<bool()> isLocked{"net.model.isLocked"};
    } model;

    struct RequestPoints {
        // Records the send of an action (default: nothing).
        rt::Slot<void(const rt::String& action)> setPointByAction{"net.requestPoints.setPointByAction"};
    } requestPoints;

    struct Feedback {
        // One result message (a text; "digit@@text" is a tip of that kind).
        rt::Slot<void(const rt::Value& value, const rt::String& action)> addSingleData{
            "net.feedback.addSingleData", rt::WaitsFor{"rewards and tips"}};
        // A reply's reward block.
        rt::Slot<void(const rt::Value& result, const rt::String& action)> addResultData{
            "net.feedback.addResultData", rt::WaitsFor{"rewards and tips"}};
    } feedback;

    struct Alerts {
        // text in an HTML font tag of the colour (six hex digits), the item texts' colouring
        // (default: the same tag written here).
        rt::Slot<rt::String(const rt::String& text, const rt::String& color, bool isBold)> getColor{
            "net.alert.getColor", rt::WaitsFor{"items"}, &colored};
    } alert;

    struct Panels {
        rt::Slot<void()> showDockSupplyPanel{"net.panels.showDockSupplyPanel", rt::WaitsFor{"dock"}};
        rt::Slot<void()> showSupplementCoinsPanel{"net.panels.showSupplementCoinsPanel",
                                                  rt::WaitsFor{"coin supplement panel"}};
        // Closes the story's quick-attack panel when it is open.
        rt::Slot<void()> closeQuickAttackPanel{"net.panels.closeQuickAttackPanel", rt::WaitsFor{"story"}};
        rt::Slot<void(const rt::String& panelName)> showInn{"net.panels.showInn", rt::WaitsFor{"inn"}};
    } panels;


    struct Update {
        // The common update event dispatched on "main" for every reply (default: an MvcEvent of
        // type "CommonUpdateEvent" carrying the reply in `data`).
        rt::Slot<rt::Ref<mvc::control::MvcEvent>(const rt::Ref<rt::DynObject>& data)> makeEvent{
            "net.update.makeEvent", &plainUpdateEvent};
    } update;

    NetNeighbours();
    ~NetNeighbours() override;

private:
    // The defaults that are more than a constant.
    static rt::String colored(const rt::String& text, const rt::String& color, bool isBold);
    static rt::Ref<mvc::control::MvcEvent> plainUpdateEvent(const rt::Ref<rt::DynObject>& data);
};

}  // namespace game::net
