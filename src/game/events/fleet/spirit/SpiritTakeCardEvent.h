#pragma once
// Takes the cards of a board cell: "spirit/take_card".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::spirit {

class SpiritTakeCardEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritTakeCardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritTakeCardEvent";

    std::uint32_t lattice = 0;

    explicit SpiritTakeCardEvent(std::uint32_t lattice = 0);
};

}  // namespace game::events::fleet::spirit
