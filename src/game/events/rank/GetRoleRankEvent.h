#pragma once
// Asks for one page of a role ranking ("rank/roles"): page (from 1), eight rows, the name
// filter and the list's order. Dispatched on Constants::MN_ARENA (controls::ArenaController).
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::rank {

class GetRoleRankEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetRoleRankEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getRoleRankEvent";
    // The orders (GUILD and COINS are declared; no view asks for them).
    static constexpr const char16_t* LEVEL = u"LEVEL";
    static constexpr const char16_t* REPUTATION = u"REPUTATION";
    static constexpr const char16_t* FORCE = u"FORCE";
    static constexpr const char16_t* INVEST = u"INVEST";
    static constexpr const char16_t* GUILD = u"GUILD";
    static constexpr const char16_t* COINS = u"COINS";

    std::uint32_t page = 0;
    std::uint32_t pagesize = 8;
    rt::String search = rt::String::empty();
    rt::String order_by;

    explicit GetRoleRankEvent(std::uint32_t page_ = 0, const rt::String& search_ = rt::String::empty(),
                              const rt::String& orderBy = LEVEL);
};

}  // namespace game::events::rank
