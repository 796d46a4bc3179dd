#include "game/events/uncharted/GetUnchartedEnterEvent.h"

namespace game::events::uncharted {

RT_DEFINE_CLASS(GetUnchartedEnterEvent, "game.events.uncharted.GetUnchartedEnterEvent") {
    c.var(u"eid", &GetUnchartedEnterEvent::eid);
}

GetUnchartedEnterEvent::GetUnchartedEnterEvent(std::uint32_t eid) : MvcEvent(EVENT_ID), eid(eid) {}
GetUnchartedEnterEvent::~GetUnchartedEnterEvent() = default;

}  // namespace game::events::uncharted
