#include "game/events/inn/InnGambleFlipEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(InnGambleFlipEvent, "game.events.inn.InnGambleFlipEvent") {}

InnGambleFlipEvent::InnGambleFlipEvent() : MvcEvent(EVENT_ID) {}
InnGambleFlipEvent::~InnGambleFlipEvent() = default;

}  // namespace game::events::inn
