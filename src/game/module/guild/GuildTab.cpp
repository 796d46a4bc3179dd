/*
 * Gives the guild tabs their shared button reactions. Those that need the server build an event
 * and pass it to dispatch, which sends it under MN_GUILD; the others act on windows directly.
 * Leaving takes two steps, since cancelGuildHandler only opens the question and closeHandler sends
 * the request.
 */
#include "game/module/guild/GuildTab.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/guild/ExitGuildEvent.h"
#include "game/events/guild/GuildGetRewardEvent.h"
#include "game/module/guild/GuildAwardLogListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildTab, "game.module.guild.GuildTab") {}

void GuildTab::dispatch(const rt::Ref<rt::Event>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD, e);
}

void GuildTab::receiveHandler(rt::MouseEvent&) { dispatch(rt::make<events::guild::GuildGetRewardEvent>(false)); }

void GuildTab::cancelGuildHandler(rt::MouseEvent&) {
    using components::Alert;
    // The answer arrives later in closeHandler, so nothing may be done here as if the player had
    // already agreed.
    Alert::show(common::lang(u"200049"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                rt::weakly(this, &GuildTab::closeHandler), true, 0, u"alert3", u"");
}

void GuildTab::closeHandler(events::core::CloseEvent& e) {
    // A missing detail or an answer other than OK counts as a refusal.
    if (!e.detail.isNullish() && rt::toString(e.detail) == components::Alert::OK())
        dispatch(rt::make<events::guild::ExitGuildEvent>());
}

void GuildTab::backHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

void GuildTab::awardLogBtnClickHandler(rt::MouseEvent&) { GuildAwardLogListTab::show(rt::null); }

}  // namespace game::module::guild
