/*
 * Ties the assistant channel's event ids to their commands. The constructor does all the work: it
 * picks the channel's dispatcher, then adds one command for each request, so a new request needs
 * its own event id and a line here.
 */
#include "game/controls/AssistentController.h"

#include "game/commands/assistent/AssistentAcquireCommand.h"
#include "game/commands/assistent/AssistentGetDataCommand.h"
#include "game/commands/assistent/AssistentGetGameListCommand.h"
#include "game/commands/assistent/AssistentRedeemCommand.h"
#include "game/commands/assistent/AssistentTakeInviteRewardsCommand.h"
#include "game/commands/assistent/AssistentTakeOnlineRewardsCommand.h"
#include "game/commands/item/gift/GetGiftListCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(AssistentController, "game.controls.AssistentController") {}

AssistentController::AssistentController() {
    using namespace commands::assistent;
    namespace ev = events::assistent;
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_ASSISTENT);
    addCommand<AssistentGetDataCommand>(ev::AssistentGetDataEvent::EVENT_ID);
    addCommand<AssistentGetGameListCommand>(ev::AssistentGetGameListEvent::EVENT_ID);
    addCommand<AssistentAcquireCommand>(ev::AssistentAcquireEvent::EVENT_ID);
    addCommand<AssistentRedeemCommand>(ev::AssistentRedeemEvent::EVENT_ID);
    // The event class is spelled with OnLine and the command with Online; the two names have to be
    // kept as they are declared.
    addCommand<AssistentTakeOnlineRewardsCommand>(ev::AssistentTakeOnLineRewardsEvent::EVENT_ID);
    addCommand<AssistentTakeInviteRewardsCommand>(ev::AssistentTakeInviteRewardsEvent::EVENT_ID);
    // The gift list comes from the item namespaces, outside the using directive and the ev alias,
    // hence the qualified names. It is bound to this channel like the assistant's own requests.
    addCommand<commands::item::gift::GetGiftListCommand>(events::item::gift::GetGiftListEvent::EVENT_ID);
}

}  // namespace game::controls
