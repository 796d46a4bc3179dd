/*
 * Expands the shared record list into one static array of pointers to its constants, which all()
 * hands out by reference without copying.
 */
#include "game/common/ServiceList.h"

namespace game::common {

const std::array<const ServiceList::Record*, ServiceList::COUNT>& ServiceList::all() {
#define GAME_SERVICE(name, action, channel) &name,
#define GAME_SERVICE_MODULE(name, action, channel, moduleID) &name,
    static const std::array<const Record*, COUNT> records{
#include "game/common/ServiceListRecords.inc"
    };
#undef GAME_SERVICE
#undef GAME_SERVICE_MODULE
    return records;
}

}  // namespace game::common
