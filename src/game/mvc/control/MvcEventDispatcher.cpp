/*
 * Keeps a registry-owned map from channel name to dispatcher. Dispatching also goes through
 * getInstance, so an event sent to a new name creates that channel and finds no listeners there.
 */
#include "game/mvc/control/MvcEventDispatcher.h"

#include <unordered_map>

#include "rt/Singletons.h"

namespace game::mvc::control {

namespace {

// The channels of one run (a registry reset starts a fresh set).
struct Channels {
    std::unordered_map<rt::String, rt::Ref<rt::EventDispatcher>> eventDispatchers;
};

Channels& channels() {
    return *rt::Singletons::instance<Channels>([] { return rt::make<Channels>(); });
}

}  // namespace

rt::Ref<rt::EventDispatcher> MvcEventDispatcher::getInstance(const rt::String& name) {
    // Must stay a reference: operator[] inserts a null entry for a new name, and the assignment
    // below fills that entry in the map.
    rt::Ref<rt::EventDispatcher>& slot = channels().eventDispatchers[name];
    if (!slot) slot = rt::make<rt::EventDispatcher>();
    return slot;
}

void MvcEventDispatcher::dispatchEvent(const rt::String& name, const rt::Ref<rt::Event>& event) {
    getInstance(name)->dispatchEvent(event);
}

}  // namespace game::mvc::control
