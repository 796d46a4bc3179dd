#pragma once
// What the request layer and the reply handling still reach through slots: the panels of
// subsystems not built yet. Each is a named slot (rt/Slot.h) that
// says which subsystem it waits for and does the harmless default written beside it until that
// subsystem's work replaces the slot with a direct call. Tests install recording stand-ins
// (slots() lists them).
#include <cstdint>
#include <functional>
#include <vector>

// The slots' argument types are complete here: a slot's stand-in takes its arguments as values.
#include "game/net/ResultFun.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/Slot.h"

namespace game::events::core {
class CloseEvent;
}

namespace game::net {

class NetNeighbours : public rt::Object {
public:
    using Monitor = rt::Ref<vo::monitor::MonitorNetVO>;

    // The one set of slots of this run (fresh after every registry reset).
    static NetNeighbours& get();

    // Every slot of the table, in declaration order.
    std::vector<rt::SlotBase*> slots() { return rt::slotsWithin(this, sizeof *this); }

    NetNeighbours();
    ~NetNeighbours() override;
};

}  // namespace game::net
