#pragma once
// The table of every request the client sends to the game server: one record per server
// action, pairing the action's path with the label of the requester (Service) that carries it.
// Records are reached by name (ServiceList::GUILD_GAMES.action) and enumerated in declaration
// order by all(). Equal channel labels share one requester. Pure data, never changed.
#include <array>
#include <cstddef>
#include <cstdint>

#include "rt/String.h"

namespace game::common {

class ServiceList {
public:
    struct Record {
        const char16_t* name;     // the constant's name
        const char16_t* action;   // "area/verb"
        const char16_t* channel;  // requester label
        std::uint32_t moduleIDValue;
        bool hasModuleID;         // only 8 records carry a module id

        rt::String actionText() const { return rt::String(action); }
        rt::String channelText() const { return rt::String(channel); }
        // The module id, 0 for a record without one.
        std::uint32_t moduleID() const { return hasModuleID ? moduleIDValue : 0; }
    };

#define GAME_SERVICE(name, action, channel) \
    static constexpr Record name{u"" #name, u"" action, u"" channel, 0, false};
#define GAME_SERVICE_MODULE(name, action, channel, moduleID) \
    static constexpr Record name{u"" #name, u"" action, u"" channel, moduleID, true};
#include "game/common/ServiceListRecords.inc"
#undef GAME_SERVICE
#undef GAME_SERVICE_MODULE

#define GAME_SERVICE(name, action, channel) +1
#define GAME_SERVICE_MODULE(name, action, channel, moduleID) +1
    static constexpr std::size_t COUNT = 0
#include "game/common/ServiceListRecords.inc"
        ;
#undef GAME_SERVICE
#undef GAME_SERVICE_MODULE

    // Every record in declaration order.
    static const std::array<const Record*, COUNT>& all();
};

}  // namespace game::common
