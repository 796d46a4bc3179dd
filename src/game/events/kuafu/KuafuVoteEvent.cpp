#include "game/events/kuafu/KuafuVoteEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuVoteEvent, "game.events.kuafu.KuafuVoteEvent") {}

KuafuVoteEvent::KuafuVoteEvent(const rt::Ref<rt::Array>& votes) : MvcEvent(EVENT_ID), votes(votes) {}
KuafuVoteEvent::~KuafuVoteEvent() = default;

}  // namespace game::events::kuafu
