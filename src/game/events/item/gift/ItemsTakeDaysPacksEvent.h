/*
 * Declares an event whose single field names the pack to take.
 */
#pragma once
// Takes one login-day pack ("items/take_days_pack"), on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::gift {

class ItemsTakeDaysPacksEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemsTakeDaysPacksEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ItemsTakeDaysPacksEvent";

    rt::String pack_id = rt::String::empty();

    // The default argument allows construction without an id, leaving pack_id empty; explicit
    // stops a string from turning into an event unasked.
    explicit ItemsTakeDaysPacksEvent(const rt::String& pack_id = u"");
};

}  // namespace game::events::item::gift
