/*
 * Maps the partners window's events to their commands on the window's own channel. The dispatcher
 * is chosen first, then each request gets one addCommand line, and no state is kept besides that.
 */
#include "game/controls/PartnersController.h"

#include "game/commands/partners/AutoSetPartnersCommand.h"
#include "game/commands/partners/CancelCultivateCommand.h"
#include "game/commands/partners/FirePartnersCommand.h"
#include "game/commands/partners/GetCultivateCommand.h"
#include "game/commands/partners/GetCultivateConfirmCommand.h"
#include "game/commands/partners/GetCultivateReviewCommand.h"
#include "game/commands/partners/GetPartnersCommand.h"
#include "game/commands/partners/PartnerPotentialIncreaseCommand.h"
#include "game/commands/partners/PartnerSupermanCommand.h"
#include "game/commands/partners/SetJobCommand.h"
#include "game/commands/partners/addPartnersMaxCommands.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(PartnersController, "game.controls.PartnersController") {}

PartnersController::PartnersController() {
    using namespace commands::partners;
    using namespace events::partners;
    // Both namespaces are opened for this constructor only. Short names work because commands and
    // events differ in their endings; a name present in both namespaces would be ambiguous here.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_PARTNERS);
    // Training is spread over four events: start, review, confirm and, further down, cancel.
    addCommand<GetCultivateCommand>(GetCultivateEvent::EVENT_ID);
    addCommand<GetCultivateReviewCommand>(GetCultivateReviewEvent::EVENT_ID);
    addCommand<GetCultivateConfirmCommand>(GetCultivateConfirmEvent::EVENT_ID);
    addCommand<GetPartnersCommand>(GetPartnersEvent::EVENT_ID);
    addCommand<SetJobCommand>(SetJobEvent::EVENT_ID);
    addCommand<AutoSetPartnersCommand>(AutoSetPartnersEvent::EVENT_ID);
    addCommand<CancelCultivateCommand>(CancelCultivateEvent::EVENT_ID);
    addCommand<FirePartnersCommand>(FirePartnersEvent::EVENT_ID);
    // The command says "Partner" and the event "Partners"; the potential line below differs in the
    // same way.
    addCommand<PartnerSupermanCommand>(PartnersSupermanEvent::EVENT_ID);
    addCommand<PartnerPotentialIncreaseCommand>(PartnersPotentialIncreaseEvent::EVENT_ID);
    // The capacity increase is served by addPartnersMaxCommands, a single class despite the plural
    // and the lower-case start.
    addCommand<addPartnersMaxCommands>(PartnersCapacityIncreaseEvent::EVENT_ID);
}

}  // namespace game::controls
