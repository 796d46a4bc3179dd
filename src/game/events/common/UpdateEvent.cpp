#include "game/events/common/UpdateEvent.h"

namespace game::events::common {

RT_DEFINE_CLASS(UpdateEvent, "game.events.common.UpdateEvent",
                [](auto& c) { c.template base<mvc::control::MvcEvent>(); })

UpdateEvent::UpdateEvent(const rt::Value& data) : MvcEvent(EVENT_ID, data) {}
UpdateEvent::~UpdateEvent() = default;

}  // namespace game::events::common
