#pragma once
// "shipyard/design_info": the construction catalogue. "stuffs" and "designs", when the reply has
// them, become the shipyard model's stuff and design maps.
#include "game/events/shipyard/create/ShipyardGetDesignInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard {

class ShipyardGetDesignInfoCommand
    : public mvc::commands::RequestCommand<events::shipyard::create::ShipyardGetDesignInfoEvent,
                                           game::common::ServiceList::SHIPYARD_DESIGN_INFO> {
public:
    // Stores the "stuffs" and "designs" of a reply to action in the shipyard model (each only when
    // present), in owner's step; the designs are read as design records (common::DESIGN): a list
    // with a row that is none is refused with one failure logged, and the held designs stay.
    static void storeCatalogue(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard
