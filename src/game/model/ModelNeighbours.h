#pragma once
// What the game model still reaches outside its own package through slots; none at present
// (the guild battle's scene and information panel are called directly). Each is a named slot
// (rt/Slot.h) that says which subsystem it waits for and does the harmless default written beside it until that
// subsystem's work replaces the slot with a direct call. Tests install recording stand-ins
// (slots() lists them). The main state is reached directly (MainModelLocator), and leaving a
// battle calls its neighbours directly (their least classes while they are not built).
#include <vector>

#include "rt/Slot.h"

namespace game::model {

class ModelNeighbours : public rt::Object {
public:
    // The one set of slots of this run (fresh after every registry reset).
    static ModelNeighbours& get();

    // Every slot of the table, in declaration order.
    std::vector<rt::SlotBase*> slots() { return rt::slotsWithin(this, sizeof *this); }

    ModelNeighbours();
    ~ModelNeighbours() override;
};

}  // namespace game::model
