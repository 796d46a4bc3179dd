/*
 * Builds the request for a battle report and registers four fields by name; the end-of-battle
 * callback stays unregistered.
 */
#include "game/events/fight/GetFightReportEvent.h"

namespace game::events::fight {

RT_DEFINE_CLASS(GetFightReportEvent, "game.events.fight.GetFightReportEvent") {
    c.var(u"is_chest_protected", &GetFightReportEvent::is_chest_protected)
        .var(u"isTipResult", &GetFightReportEvent::isTipResult)
        .var(u"reportURL", &GetFightReportEvent::reportURL)
        .var(u"reportID", &GetFightReportEvent::reportID);
}

// Just the link is normalised: a null reportURL is stored as "", while reportID is stored as
// given. The last parameter is unnamed, so isTipResult stays false.
GetFightReportEvent::GetFightReportEvent(const rt::String& reportID, const rt::String& reportURL,
                                         std::function<void()> callFun, bool is_chest_protected, bool)
    : MvcEvent(EVENT_ID),
      is_chest_protected(is_chest_protected),
      reportURL(reportURL.isNull() ? rt::String(u"") : reportURL),
      reportID(reportID),
      callFun(std::move(callFun)) {}

}  // namespace game::events::fight
