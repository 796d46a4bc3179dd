/*
 * Routes the fleet window's requests to their commands. The constructor is the whole of the work:
 * it takes the dispatcher of MN_FLEET and binds 24 event ids, grouped as formation, enhancement,
 * spirit, equipment and partner pairs. An event dispatched on that channel with one of these ids
 * then reaches the command class named beside it. The controller keeps no state of its own, so a
 * new fleet request needs just its command's header and one more addCommand line.
 */
#include "game/controls/FleetController.h"

#include "game/commands/fleet/FleetPutOnPartnerCommand.h"
#include "game/commands/fleet/FleetTakeOffPartnerCommand.h"
#include "game/commands/fleet/FormationCommand.h"
#include "game/commands/fleet/enhance/EnhanceCancelCommand.h"
#include "game/commands/fleet/enhance/EnhanceChangeCommand.h"
#include "game/commands/fleet/enhance/EnhanceRapidCommand.h"
#include "game/commands/fleet/enhance/EnhanceUpgradeCommand.h"
#include "game/commands/fleet/enhance/GetEnhanceCommand.h"
#include "game/commands/fleet/enhance/GetEnhanceInfoCommand.h"
#include "game/commands/fleet/equipment/AutoPutOnBestEquipmentCommand.h"
#include "game/commands/fleet/equipment/EquipmentsCommand.h"
#include "game/commands/fleet/equipment/PutOnEquipmentCommand.h"
#include "game/commands/fleet/equipment/TakeOffAllEquipmentCommand.h"
#include "game/commands/fleet/equipment/TakeOffEquipmentCommand.h"
#include "game/commands/fleet/SetFormationCommand.h"
#include "game/commands/fleet/spirit/SpiritGetDataCommand.h"
#include "game/commands/fleet/spirit/SpiritFeedShipCommand.h"
#include "game/commands/fleet/spirit/SpiritRefreshShipCommand.h"
#include "game/commands/fleet/spirit/SpiritUpgradeCommand.h"
#include "game/commands/fleet/spirit/SpiritDivineInfoCommand.h"
#include "game/commands/fleet/spirit/SpiritStartDivineCommand.h"
#include "game/commands/fleet/spirit/SpiritTakeCardCommand.h"
#include "game/commands/fleet/spirit/SpiritSelectCardCommand.h"
#include "game/commands/fleet/spirit/SpiritChangeCardCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

// The string is the qualified class name with dots in place of the colons, so a rename or a move
// to another namespace should change both together.
RT_DEFINE_CLASS(FleetController, "game.controls.FleetController") {}

FleetController::FleetController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_FLEET);
    // The template argument names the command and the function argument gives the event id.
    // Nothing in the call ties the two together, so a command set beside another event's id would
    // still compile.
    addCommand<commands::fleet::FormationCommand>(events::fleet::FormationEvent::EVENT_ID);
    addCommand<commands::fleet::SetFormationCommand>(events::fleet::SetFormationEvent::EVENT_ID);
    {
        using namespace commands::fleet::enhance;
        using namespace events::fleet::enhance;
        // The enhancement names are opened inside their own block, so they are out of scope again
        // before the spirit names come in. A class name that appeared in both groups would
        // therefore not become ambiguous.
        addCommand<GetEnhanceCommand>(GetEnhanceEvent::EVENT_ID);
        addCommand<GetEnhanceInfoCommand>(GetEnhanceInfoEvent::EVENT_ID);
        addCommand<EnhanceUpgradeCommand>(EnhanceUpgradeEvent::EVENT_ID);
        addCommand<EnhanceCancelCommand>(EnhanceCancelEvent::EVENT_ID);
        addCommand<EnhanceChangeCommand>(EnhanceChangeEvent::EVENT_ID);
        addCommand<EnhanceRapidCommand>(EnhanceRapidEvent::EVENT_ID);
    }
    {
        using namespace commands::fleet::spirit;
        using namespace events::fleet::spirit;
        // The nine spirit pairs get a separate block in the same way; a new spirit pair belongs
        // inside it, where the short names resolve.
        addCommand<SpiritGetDataCommand>(SpiritGetDataEvent::EVENT_ID);
        addCommand<SpiritFeedShipCommand>(SpiritFeedShipEvent::EVENT_ID);
        addCommand<SpiritRefreshShipCommand>(SpiritRefreshShipEvent::EVENT_ID);
        addCommand<SpiritUpgradeCommand>(SpiritUpgradeEvent::EVENT_ID);
        addCommand<SpiritDivineInfoCommand>(SpiritDivineInfoEvent::EVENT_ID);
        addCommand<SpiritStartDivineCommand>(SpiritStartDivineEvent::EVENT_ID);
        addCommand<SpiritTakeCardCommand>(SpiritTakeCardEvent::EVENT_ID);
        addCommand<SpiritSelectCardCommand>(SpiritSelectCardEvent::EVENT_ID);
        addCommand<SpiritChangeCardCommand>(SpiritChangeCardEvent::EVENT_ID);
    }
    using namespace commands::fleet::equipment;
    namespace eq = events::fleet::equipment;
    // The equipment directive stands outside a block and lasts to the end of the constructor. It
    // covers the commands alone, so the events are reached through the eq alias.
    addCommand<EquipmentsCommand>(eq::EquipmentsEvent::EVENT_ID);
    addCommand<PutOnEquipmentCommand>(eq::PutOnEquipmentEvent::EVENT_ID);
    addCommand<TakeOffEquipmentCommand>(eq::TakeOffEquipmentEvent::EVENT_ID);
    addCommand<TakeOffAllEquipmentCommand>(eq::TakeOffAllEquipmentEvent::EVENT_ID);
    addCommand<AutoPutOnBestEquipmentCommand>(eq::AutoPutOnBestEquipmentEvent::EVENT_ID);
    // The partner commands live in commands::fleet, not in its equipment namespace, so the
    // directive above doesn't reach them and both names are written out.
    addCommand<commands::fleet::FleetPutOnPartnerCommand>(events::fleet::FleetPutOnPartnerEvent::EVENT_ID);
    addCommand<commands::fleet::FleetTakeOffPartnerCommand>(events::fleet::FleetTakeOffPartnerEvent::EVENT_ID);
}

}  // namespace game::controls
