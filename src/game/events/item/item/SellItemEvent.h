#pragma once
// Sells one equipment ("items/sell_equip"), on the item module's channel.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class SellItemEvent : public mvc::control::MvcEvent {
    RT_CLASS(SellItemEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"sellItemEvent";

    rt::String role_item_id = rt::String::empty();

    explicit SellItemEvent(const rt::String& role_item_id = u"");
};

}  // namespace game::events::item::item
