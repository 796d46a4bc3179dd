#pragma once
// "fleet/formation": the player's formations, the current formation and the ship briefs. The
// result sets the formation skills, formation_id, the formation list (views hear of it after
// formation_id is set) and, when the briefs hold a ship, the formation tab's working copy and
// the main model's ships (two copies of the sorted map). The briefs are read as the common update
// reads them (a list as a server writes it, every row a ship record, common::SHIP), which logs
// briefs it refuses. A key that is absent or of the wrong shape leaves its part of the model.
#include "game/Forward.h"
#include "game/events/fleet/FormationEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class FormationCommand
    : public mvc::commands::RequestCommand<events::fleet::FormationEvent, game::common::ServiceList::GET_FORMATION> {
public:
    // The ships of a "ship_briefs" list of ship records for the formation, in the order of the
    // ship lists (ShipSimpleVO::sortList).
    static rt::Ref<utils::HashMap> formationShips(const rt::Value& shipBriefs);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
