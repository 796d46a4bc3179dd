#include "game/events/fight/GetFightReportEvent.h"

namespace game::events::fight {

RT_DEFINE_CLASS(GetFightReportEvent, "game.events.fight.GetFightReportEvent") {
    c.var(u"id", &GetFightReportEvent::id)
        .var(u"url", &GetFightReportEvent::url)
        .var(u"is_chest_protected", &GetFightReportEvent::is_chest_protected)
        .var(u"isTipResult", &GetFightReportEvent::isTipResult);
}

GetFightReportEvent::GetFightReportEvent(const rt::String& id, const rt::String& url, std::function<void()> callFun,
                                         bool is_chest_protected, bool isTipResult)
    : MvcEvent(EVENT_ID),
      id(id),
      url(url),
      callFun(std::move(callFun)),
      is_chest_protected(is_chest_protected),
      isTipResult(isTipResult) {}
GetFightReportEvent::~GetFightReportEvent() = default;

}  // namespace game::events::fight
