#pragma once
// "shipyard/auto_reform_preview" with role_ship_id and type: the reply's "ship" becomes a
// detached ship (the main model is left alone) with the proposed cabins of "auto_spaces" in
// autoSpaces (a list of cabin records, commands::common::CABIN, null for none; any other value
// is refused with one failure logged and none shown), "total_price" (not a number without the key) and auto_type = the type asked for,
// whatever the reply says; the automatic refit window opens on it.
#include "game/events/shipyard/reform/AutoReformPreviewEvent.h"
#include "game/mvc/commands/RequestCommand.h"
#include "game/vo/Forward.h"

namespace game::commands::shipyard::reform {

class AutoReformPreviewCommand
    : public mvc::commands::RequestCommand<events::shipyard::reform::AutoReformPreviewEvent,
                                           game::common::ServiceList::AUTO_REFORM_PREVIEW> {
public:
    // The detached preview ship of a reply for the type asked for; null without a "ship", or with
    // one that is no ship record (commands::common::SHIP; refused with one failure logged).
    static rt::Ref<vo::shipyard::ShipSimpleVO> previewShip(const rt::Ref<rt::DynObject>& data, const rt::String& autoType);

protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    // The type asked for, kept from the request to its reply.
    rt::String autoType;
};

}  // namespace game::commands::shipyard::reform
