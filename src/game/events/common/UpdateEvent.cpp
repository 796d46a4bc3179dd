/*
 * Hands the reply to the MvcEvent base, so no field is registered here.
 */
#include "game/events/common/UpdateEvent.h"

namespace game::events::common {

RT_DEFINE_CLASS(UpdateEvent, "game.events.common.UpdateEvent") {}

UpdateEvent::UpdateEvent(const rt::Value& data) : MvcEvent(EVENT_ID, data) {}

}  // namespace game::events::common
