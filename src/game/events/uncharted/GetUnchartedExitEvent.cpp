#include "game/events/uncharted/GetUnchartedExitEvent.h"

namespace game::events::uncharted {

RT_DEFINE_CLASS(GetUnchartedExitEvent, "game.events.uncharted.GetUnchartedExitEvent") {}

GetUnchartedExitEvent::GetUnchartedExitEvent() : MvcEvent(EVENT_ID) {}
GetUnchartedExitEvent::~GetUnchartedExitEvent() = default;

}  // namespace game::events::uncharted
