#pragma once
// One unit of a stuff the role lacks, bought with gold ("items/purchase_stuff"), on "shipyard": the stuff type as decimal text.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class ItemsPurchaseStuffEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemsPurchaseStuffEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"itemsPurchaseStuffEvent";

    rt::String item_id = rt::String::empty();

    explicit ItemsPurchaseStuffEvent(const rt::String& item_id);
};

}  // namespace game::events::item::item
