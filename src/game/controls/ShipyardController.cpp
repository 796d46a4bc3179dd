/*
 * Routes the shipyard's requests on its own channel, from buying and building ships to refits and
 * inheritance. The constructor takes the channel's dispatcher and then pairs each event id with a
 * command. Two purchases from the item namespace are included, so they have to be raised on this
 * channel, not on "main".
 */
#include "game/controls/ShipyardController.h"

#include "game/commands/item/item/ItemsPurchaseDesignWeightCommand.h"
#include "game/commands/item/item/ItemsPurchaseStuffCommand.h"
#include "game/commands/shipyard/ShipBuyCommand.h"
#include "game/commands/shipyard/ShipsCommand.h"
#include "game/commands/shipyard/ShipyardConstructCommand.h"
#include "game/commands/shipyard/ShipyardGetDesignInfoCommand.h"
#include "game/commands/shipyard/inherit/ShipyardGetInheritInfoCommand.h"
#include "game/commands/shipyard/inherit/ShipyardGetInheritPreviewCommand.h"
#include "game/commands/shipyard/inherit/ShipyardInheritCommand.h"
#include "game/commands/shipyard/reform/AutoReformCommand.h"
#include "game/commands/shipyard/reform/AutoReformPreviewCommand.h"
#include "game/commands/shipyard/reform/GetReformCommand.h"
#include "game/commands/shipyard/reform/GetReformInfoCommand.h"
#include "game/commands/shipyard/reform/ReformAddCommand.h"
#include "game/commands/shipyard/reform/ReformUpdateCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(ShipyardController, "game.controls.ShipyardController") {}

ShipyardController::ShipyardController() {
    using namespace events::shipyard;
    // Only the event namespace is opened above, so the short prefixes shipbuilding, reform,
    // inherit and create mean event namespaces. Commands stay fully qualified: opening
    // commands::shipyard too would make reform and inherit ambiguous.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_SHIPYARD);
    addCommand<commands::shipyard::ShipBuyCommand>(shipbuilding::ShipBuyEvent::EVENT_ID);
    addCommand<commands::shipyard::ShipsCommand>(shipbuilding::ShipsEvent::EVENT_ID);
    addCommand<commands::shipyard::reform::GetReformCommand>(reform::GetReformEvent::EVENT_ID);
    addCommand<commands::shipyard::reform::GetReformInfoCommand>(reform::GetReformInfoEvent::EVENT_ID);
    addCommand<commands::shipyard::reform::ReformUpdateCommand>(reform::ReformUpdateEvent::EVENT_ID);
    addCommand<commands::shipyard::reform::ReformAddCommand>(reform::ReformAddEvent::EVENT_ID);
    // The automatic refit has a preview event and an event that carries it out, each with its own
    // command.
    addCommand<commands::shipyard::reform::AutoReformPreviewCommand>(reform::AutoReformPreviewEvent::EVENT_ID);
    addCommand<commands::shipyard::reform::AutoReformCommand>(reform::AutoReformEvent::EVENT_ID);
    // Inheritance follows the same split: information, preview, then the inheritance itself.
    addCommand<commands::shipyard::inherit::ShipyardGetInheritInfoCommand>(inherit::ShipyardGetInheritInfoEvent::EVENT_ID);
    addCommand<commands::shipyard::inherit::ShipyardGetInheritPreviewCommand>(inherit::ShipyardGetInheritPreviewEvent::EVENT_ID);
    addCommand<commands::shipyard::inherit::ShipyardInheritCommand>(inherit::ShipyardInheritEvent::EVENT_ID);
    // The design information and the construction, the last line of this list, take their events
    // from the namespace create, while their commands sit directly in commands::shipyard.
    addCommand<commands::shipyard::ShipyardGetDesignInfoCommand>(create::ShipyardGetDesignInfoEvent::EVENT_ID);
    // These events lie outside events::shipyard, so they need their full names.
    addCommand<commands::item::item::ItemsPurchaseDesignWeightCommand>(
        events::item::item::ItemsPurchaseDesignWeightEvent::EVENT_ID);
    addCommand<commands::item::item::ItemsPurchaseStuffCommand>(events::item::item::ItemsPurchaseStuffEvent::EVENT_ID);
    addCommand<commands::shipyard::ShipyardConstructCommand>(create::ShipyardConstructEvent::EVENT_ID);
}

}  // namespace game::controls
