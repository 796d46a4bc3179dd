#pragma once
// "shipyard/inherit_preview": the reply's prices become the inheritance options (EnhanceSimpleVO,
// keyed by enhance_id): "coins_price" gives option 1 (coins, efficiency "coins_spirit"), then
// "golds_price" option 2 (golds, read signed; efficiency "golds_spirit"); a missing price key
// gives no option. A clone of the options is ShipInheritTab::previewHashData and goes to the
// shipyard window's setRadioList when the window exists.
#include "game/Forward.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritPreviewEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard::inherit {

class ShipyardGetInheritPreviewCommand
    : public mvc::commands::RequestCommand<events::shipyard::inherit::ShipyardGetInheritPreviewEvent,
                                           game::common::ServiceList::SHIPYARD_INHERIT_PREVIEW> {
public:
    // The options of a preview reply (never null).
    static rt::Ref<utils::HashMap> options(const rt::Ref<rt::DynObject>& data);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard::inherit
