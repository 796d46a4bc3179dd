#pragma once
// What the guild-battle model still reaches outside its own package through slots: the
// guild-battle module of the UI manager. Each is a named slot (rt/Slot.h) that says which
// subsystem it waits for and does the harmless default written beside it until that
// subsystem's work replaces the slot with a direct call. Tests install recording stand-ins
// (slots() lists them). The main state is reached directly (MainModelLocator), and leaving a
// battle calls its neighbours directly (their least classes while they are not built).
#include <limits>
#include <vector>

#include "rt/Slot.h"

namespace game::model {

class ModelNeighbours : public rt::Object {
public:
    // The one set of slots of this run (fresh after every registry reset).
    static ModelNeighbours& get();

    // Every slot of the table, in declaration order.
    std::vector<rt::SlotBase*> slots() { return rt::slotsWithin(this, sizeof *this); }

    struct Ui {
        // The guild-battle module: getInner (default: false) and enterOutFort (default: nothing).
        rt::Slot<bool()> corpsGetInner{"model.ui.corpsGetInner", rt::WaitsFor{"guild battle"}};
        rt::Slot<void()> corpsEnterOutFort{"model.ui.corpsEnterOutFort", rt::WaitsFor{"guild battle"}};
        // CorpsInfo.ATTACK_TIME_LEFT, the battle information panel's count-down (default: NaN).
        rt::Slot<double()> corpsAttackTimeLeft{"model.ui.corpsAttackTimeLeft", rt::WaitsFor{"guild battle"},
                                               [] { return std::numeric_limits<double>::quiet_NaN(); }};
    } ui;

    ModelNeighbours();
    ~ModelNeighbours() override;
};

}  // namespace game::model
