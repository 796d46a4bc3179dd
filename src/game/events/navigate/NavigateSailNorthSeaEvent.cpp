/*
 * Builds a voyage request whose callback stays outside the registered variables.
 */
#include "game/events/navigate/NavigateSailNorthSeaEvent.h"

#include <utility>

namespace game::events::navigate {

RT_DEFINE_CLASS(NavigateSailNorthSeaEvent, "game.events.navigate.NavigateSailNorthSeaEvent") {
    c.var(u"target_id", &NavigateSailNorthSeaEvent::harborId)
        .var(u"auto_cd", &NavigateSailNorthSeaEvent::auto_cd)
        .var(u"auto_token", &NavigateSailNorthSeaEvent::auto_token);
}

// The constructor takes no auto_token, so the member keeps its initial true unless a caller
// changes it afterwards.
NavigateSailNorthSeaEvent::NavigateSailNorthSeaEvent(std::uint32_t harborId, bool autoCD, CallFun fun)
    : MvcEvent(EVENT_ID), harborId(harborId), auto_cd(autoCD), callFun(std::move(fun)) {}

}  // namespace game::events::navigate
