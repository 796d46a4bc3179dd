/*
 * Routes the inn's requests to their commands. The constructor takes the dispatcher of MN_INN and
 * binds twelve event ids: two for sailors, three for partners, two for the bar girl and five for
 * the gamble. The controller doesn't remember which request came last, so any order between them
 * has to be kept elsewhere.
 */
#include "game/controls/InnController.h"

#include "game/commands/inn/EnlistSailorCommand.h"
#include "game/commands/inn/GetBargirlCommand.h"
#include "game/commands/inn/GetInnPartnerCommand.h"
#include "game/commands/inn/GetInnSailorCommand.h"
#include "game/commands/inn/InnGambleAcceptCommand.h"
#include "game/commands/inn/InnGambleCommand.h"
#include "game/commands/inn/InnGambleFlipCommand.h"
#include "game/commands/inn/InnGambleReverseCommand.h"
#include "game/commands/inn/InnGambleTakeCommand.h"
#include "game/commands/inn/RaiseFavorCommand.h"
#include "game/commands/inn/RecruitInnPartnerCommand.h"
#include "game/commands/inn/RefreshInnPartnerCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(InnController, "game.controls.InnController") {}

InnController::InnController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_INN);
    addCommand<commands::inn::GetInnSailorCommand>(events::inn::GetInnSailorEvent::EVENT_ID);
    addCommand<commands::inn::EnlistSailorCommand>(events::inn::EnlistSailorEvent::EVENT_ID);
    // Refreshing the partners is bound apart from getting them, so a caller that just wants the
    // present list must send GetInnPartnerEvent and not this one.
    addCommand<commands::inn::RefreshInnPartnerCommand>(events::inn::RefreshInnPartnerEvent::EVENT_ID);
    addCommand<commands::inn::RecruitInnPartnerCommand>(events::inn::RecruitInnPartnerEvent::EVENT_ID);
    addCommand<commands::inn::GetInnPartnerCommand>(events::inn::GetInnPartnerEvent::EVENT_ID);
    addCommand<commands::inn::GetBargirlCommand>(events::inn::GetBargirlEvent::EVENT_ID);
    addCommand<commands::inn::RaiseFavorCommand>(events::inn::RaiseFavorEvent::EVENT_ID);
    // The gamble is split into five requests, each with its own id. The order of these lines sets
    // no order of play, and a flip or a take is passed to its command whenever it is dispatched.
    addCommand<commands::inn::InnGambleCommand>(events::inn::InnGambleEvent::EVENT_ID);
    addCommand<commands::inn::InnGambleFlipCommand>(events::inn::InnGambleFlipEvent::EVENT_ID);
    addCommand<commands::inn::InnGambleReverseCommand>(events::inn::InnGambleReverseEvent::EVENT_ID);
    addCommand<commands::inn::InnGambleTakeCommand>(events::inn::InnGambleTakeEvent::EVENT_ID);
    addCommand<commands::inn::InnGambleAcceptCommand>(events::inn::InnGambleAcceptEvent::EVENT_ID);
}

}  // namespace game::controls
