#pragma once
// The request that takes one gift pack: "items/takepack" with the pack's pack_id.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::gift {

class TakeGiftEvent : public mvc::control::MvcEvent {
    RT_CLASS(TakeGiftEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"TakeGiftEvent";

    rt::String pack_id;

    explicit TakeGiftEvent(const rt::String& pack_id = u"");
};

}  // namespace game::events::item::gift
