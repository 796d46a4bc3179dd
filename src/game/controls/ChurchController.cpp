/*
 * Ties the church channel's event ids to their commands, from the relief requests to the handling
 * of blessings. The constructor selects the dispatcher, then adds the commands one by one; single
 * and bulk forms of an action, such as selling one or all, are separate events with separate
 * commands.
 */
#include "game/controls/ChurchController.h"

#include "game/commands/church/ChurchCommands.h"
#include "game/commands/church/OneKeyBlessCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(ChurchController, "game.controls.ChurchController") {}

ChurchController::ChurchController() {
    using namespace events::church;
    using namespace commands::church;
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_CHURCH);
    // Each binding here passes false as the second argument, which the achievement, arena,
    // assistant and trade route controllers leave out. A command added to this channel needs it
    // too if it is to be bound like its neighbours.
    addCommand<GetReliefDataCommand>(GetReliefDataEvent::EVENT_ID, false);
    addCommand<ReliefCommand>(ReliefEvent::EVENT_ID, false);
    addCommand<GetBlessUiCommand>(GetBlessUiEvent::EVENT_ID, false);
    addCommand<DonateBlessCommand>(DonateBlessEvent::EVENT_ID, false);
    // The event's name has Donate in it and the command's does not, so a search for one name
    // misses the other.
    addCommand<OneKeyBlessCommand>(OneKeyDonateBlessEvent::EVENT_ID, false);
    addCommand<PickUpBlessCommand>(PickUpBlessEvent::EVENT_ID, false);
    addCommand<PickUpAllBlessCommand>(PickUpAllBlessEvent::EVENT_ID, false);
    addCommand<SellBlessCommand>(SellBlessEvent::EVENT_ID, false);
    addCommand<SellAllBlessCommand>(SellAllBlessEvent::EVENT_ID, false);
    addCommand<ItemBlessCommand>(ItemBlessEvent::EVENT_ID, false);
    addCommand<ComposeBlessCommand>(ComposeBlessEvent::EVENT_ID, false);
    addCommand<OneKeyComposeBlessCommand>(OneKeyComposeBlessEvent::EVENT_ID, false);
    addCommand<IntegratePreviewCommand>(IntegratePreviewEvent::EVENT_ID, false);
    addCommand<IntegrateAllPreviewCommand>(IntegrateAllPreviewEvent::EVENT_ID, false);
    addCommand<BuyBlessWearHouseCommand>(BuyBlessWearHouseEvent::EVENT_ID, false);
    addCommand<TakeOffBlessCommand>(TakeOffBlessEvent::EVENT_ID, false);
    addCommand<PutOnBlessCommand>(PutOnBlessEvent::EVENT_ID, false);
    addCommand<FragmentComposeCommand>(FragmentComposeEvent::EVENT_ID, false);
    addCommand<PurchaseBlessingLatticeCommand>(PurchaseBlessingLatticeEvent::EVENT_ID, false);
    addCommand<ItemBlessChangeLockCommand>(ItemBlessChangeLockEvent::EVENT_ID, false);
}

}  // namespace game::controls
