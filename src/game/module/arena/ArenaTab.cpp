#include "game/module/arena/ArenaTab.h"

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::module::arena {

namespace {

// Reset with the registry, like the client's other statics.
struct ArenaTabState : rt::Object {
    std::int32_t leftTime = 0;
};

}  // namespace

std::int32_t& ArenaTab::LEFT_TIME() {
    return rt::Singletons::instance<ArenaTabState>([] { return rt::make<ArenaTabState>(); })->leftTime;
}

}  // namespace game::module::arena
