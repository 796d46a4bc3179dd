#pragma once
// The bracket's guesses, [{round, sid}], for "kuafu/vote". Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"

namespace game::events::kuafu {

class KuafuVoteEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuVoteEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuVoteEvent";

    rt::Ref<rt::Array> votes;

    explicit KuafuVoteEvent(const rt::Ref<rt::Array>& votes = nullptr);
    ~KuafuVoteEvent() override;
};

}  // namespace game::events::kuafu
