#pragma once
// Submits the player's guesses on the cross-server contest's bracket ("kuafu/vote"): votes holds
// {round, sid} records, sent unchanged. Dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"

namespace game::events::kuafu {

class KuafuVoteEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuVoteEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuVoteEvent";

    rt::Ref<rt::Array> votes = rt::make<rt::Array>();

    explicit KuafuVoteEvent(const rt::Ref<rt::Array>& votes = nullptr);
};

}  // namespace game::events::kuafu
