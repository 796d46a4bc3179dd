/*
 * Registers the voyage's request variables and keeps the skip flag and the callback local.
 */
#include "game/events/navigate/NavigateSailEvent.h"

#include <utility>

namespace game::events::navigate {

RT_DEFINE_CLASS(NavigateSailEvent, "game.events.navigate.NavigateSailEvent") {
    // Key and member differ here: a harborId of 12 is listed as target_id 12.
    c.var(u"target_id", &NavigateSailEvent::harborId)
        .var(u"auto_cd", &NavigateSailEvent::auto_cd)
        .var(u"auto_token", &NavigateSailEvent::auto_token);
}

NavigateSailEvent::NavigateSailEvent(std::uint32_t harborId, bool autoCD, CallFun fun, bool isskip)
    : MvcEvent(EVENT_ID), harborId(harborId), auto_cd(autoCD), isskip(isskip), callFun(std::move(fun)) {}

}  // namespace game::events::navigate
