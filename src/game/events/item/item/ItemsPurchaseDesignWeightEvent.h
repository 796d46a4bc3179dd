#pragma once
// One more step of an owned design's weight limit, bought with gold ("items/purchase_design_weight"), on "shipyard".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class ItemsPurchaseDesignWeightEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemsPurchaseDesignWeightEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"itemsPurchaseDesignWeightEvent";

    rt::String role_item_id = rt::String::empty();

    explicit ItemsPurchaseDesignWeightEvent(const rt::String& role_item_id);
};

}  // namespace game::events::item::item
