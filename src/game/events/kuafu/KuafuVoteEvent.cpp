/*
 * Builds the guess request around one registered array.
 */
#include "game/events/kuafu/KuafuVoteEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuVoteEvent, "game.events.kuafu.KuafuVoteEvent") { c.var(u"votes", &KuafuVoteEvent::votes); }

// A null argument becomes a new empty array, so votes is not null after construction.
KuafuVoteEvent::KuafuVoteEvent(const rt::Ref<rt::Array>& votes) : MvcEvent(EVENT_ID), votes(votes ? votes : rt::make<rt::Array>()) {}

}  // namespace game::events::kuafu
