#include "game/events/harbor/HarborGetInfoEvent.h"

namespace game::events::harbor {

RT_DEFINE_CLASS(HarborGetInfoEvent, "game.events.harbor.HarborGetInfoEvent") {}

HarborGetInfoEvent::HarborGetInfoEvent(std::function<void()> callback) : MvcEvent(EVENT_ID), callback(std::move(callback)) {}
HarborGetInfoEvent::~HarborGetInfoEvent() = default;

}  // namespace game::events::harbor
